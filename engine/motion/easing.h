#pragma once
// Easing curves for tweens, chosen by name with the "easetype" argument. Each maps the
// share of the tween's time that has passed (0..1) to the share of the way covered; every
// curve gives 0 at 0 and 1 at 1, and may overshoot in between (elastic, bounce).

#include <string>
#include <string_view>

namespace engine {

using EaseCurve = float (*)(float t);

/// The curve named `name` ("linear", "easeOutBounce", "easeOutElastic"); null when unknown.
EaseCurve findEaseCurve(std::string_view name);
/// The curve used when a tween names none, or names one that does not exist.
EaseCurve defaultEaseCurve();
/// "linear, easeOutBounce, easeOutElastic": for messages that list what is allowed.
std::string easeCurveNames();

}  // namespace engine
