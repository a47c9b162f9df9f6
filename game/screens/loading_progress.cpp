/*
 * Each enabling takes a new start time and empties the bar, and each frame then sets the bar from
 * the game time passed since.
 */
#include "game/screens/loading_progress.h"

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

#include <algorithm>

RAMPAGE_COMPONENT(LoadingProgress) {
  d.field("bar", &LoadingProgress::bar);
  d.field("seconds", &LoadingProgress::seconds);
}

void LoadingProgress::onEnabled() {
  shownAt_ = runtime().clock().gameTime();
  bar->setValue(0.0f);
}

void LoadingProgress::onFrame() {
  float shown = static_cast<float>(runtime().clock().gameTime() - shownAt_);
  // With 2.5 seconds, 1 s gives 0.4 and 3 s is capped at 1. Zero or negative `seconds` shows a
  // full bar without dividing.
  bar->setValue(seconds > 0.0f ? std::min(shown / seconds, 1.0f) : 1.0f);
}
