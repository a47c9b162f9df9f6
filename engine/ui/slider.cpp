#include "engine/ui/slider.h"

#include "engine/core/type_registry.h"

#include <algorithm>

namespace engine {

RAMPAGE_COMPONENT(Slider) {
  d.field("minValue", &Slider::minValue);
  d.field("maxValue", &Slider::maxValue);
  d.field("value", &Slider::storedValue);
  d.operation("setValue", &Slider::setValue);
  d.operation("setRange", &Slider::setRange);
}

float Slider::value() const {
  // The scene may set the fields in any order, so the range is made sound on every read.
  float low = std::min(minValue, maxValue);
  float high = std::max(minValue, maxValue);
  return std::clamp(storedValue, low, high);
}

void Slider::setValue(float value) {
  storedValue = value;
  storedValue = this->value();
}

void Slider::setRange(float min, float max) {
  minValue = std::min(min, max);
  maxValue = std::max(min, max);
  setValue(storedValue);
}

float Slider::normalizedValue() const {
  float span = maxValue - minValue;
  return span == 0.0f ? 0.0f : std::clamp((value() - minValue) / span, 0.0f, 1.0f);
}

}  // namespace engine
