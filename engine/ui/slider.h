#pragma once
// A bar with a value between a minimum and a maximum: health bars, loading progress. The
// value is kept inside [minValue, maxValue] whenever it or the range is set, so damage past
// the end leaves the bar at its minimum.

#include "engine/core/component.h"

namespace engine {

class Slider : public Component {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  /// Stored value as set from the scene; read it through value(), set it through setValue().
  float storedValue = 0.0f;

  /// The value, inside the range.
  float value() const;
  /// Sets the value, clamped into [minValue, maxValue].
  void setValue(float value);
  /// Sets the range (swapped when given backwards) and re-clamps the value.
  void setRange(float min, float max);
  /// Where the value sits in the range, 0..1; 0 for an empty range. For the renderer.
  float normalizedValue() const;

  void onCreate() override { setValue(storedValue); }
};

}  // namespace engine
