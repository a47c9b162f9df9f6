/*
 * Registers the text component and translates its alignment to and from the words used in JSON,
 * with one table serving both directions.
 */
#include "engine/ui/text.h"

#include <array>
#include <utility>

namespace engine {

RAMPAGE_COMPONENT(Text) {
  d.field("text", &Text::text);
  d.field("fontSize", &Text::fontSize);
  d.field("color", &Text::color);
  d.field("alignment", &Text::alignment);
  d.operation("setText", &Text::setText);
}

namespace {
constexpr std::array<std::pair<TextAlignment, const char*>, 3> kAlignmentNames{{
    {TextAlignment::Left, "left"},
    {TextAlignment::Center, "center"},
    {TextAlignment::Right, "right"},
}};
}  // namespace

Json FieldCodec<TextAlignment>::toJson(TextAlignment v) {
  for (const auto& [value, name] : kAlignmentNames) {
    if (value == v) return name;
  }
  // Reached only by a value outside the enum, since the table covers all three enumerators.
  return "center";
}

void FieldCodec<TextAlignment>::fromJson(TextAlignment& out, const Json& in, const ReferenceResolver*) {
  if (in.is_string()) {
    for (const auto& [value, name] : kAlignmentNames) {
      // The match is exact: "Left" fits no entry and ends in the fault below, as a number does.
      if (in.get<std::string>() == name) {
        out = value;
        return;
      }
    }
  }
  throwFault("expected \"left\", \"center\" or \"right\", got {}", jsonTypeName(in));
}

}  // namespace engine
