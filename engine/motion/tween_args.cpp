/*
 * Names the kind of value held: neither number nor flag means text.
 */
#include "engine/motion/tween_args.h"

namespace engine {

std::string_view TweenValue::kindName() const {
  if (number()) return "number";
  if (flag()) return "flag";
  return "text";
}

}  // namespace engine
