#pragma once
// A picture on a canvas (icons, backgrounds, panel frames), tinted by a colour. With no
// picture the renderer fills the rect with the colour.

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

class Image : public Component {
 public:
  std::string picture;    ///< content picture name; empty draws a plain rect
  glm::vec4 color{1.0f};  ///< RGBA tint, 0..1
};

}  // namespace engine
