#pragma once
// A loading screen's bar that fills at a steady pace while its object is shown: from empty
// to full over `seconds` of game time. The main menu's loading screen waits a fixed time
// rather than on a load, so its bar shows that wait.

#include "engine/core/component.h"
#include "engine/ui/slider.h"

class LoadingProgress : public engine::Component {
 public:
  engine::Handle<engine::Slider> bar;
  /// Game seconds from empty to full.
  float seconds = 2.5f;

  void onEnabled() override;
  void onFrame() override;

 private:
  double shownAt_ = 0.0;
};
