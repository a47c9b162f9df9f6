#pragma once
// A line or block of text on a canvas: HUD counters, dialog texts, timers.

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

/// Horizontal placement of text inside its rect; written "left", "center" or "right".
enum class TextAlignment { Left, Center, Right };

template <>
struct FieldCodec<TextAlignment> {
  static std::string typeName() { return "alignment"; }
  static Json toJson(TextAlignment v);
  /// Accepts "left", "center" or "right".
  static void fromJson(TextAlignment& out, const Json& in, const ReferenceResolver*);
};

class Text : public Component {
 public:
  std::string text;
  int fontSize = 24;      ///< reference pixels
  glm::vec4 color{1.0f};  ///< RGBA, 0..1
  TextAlignment alignment = TextAlignment::Center;

  /// Replaces the text; the operation buttons and scripts call.
  void setText(const std::string& value) { text = value; }
};

}  // namespace engine
