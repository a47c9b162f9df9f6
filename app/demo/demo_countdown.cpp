/*
 * Until the count ends, each frame takes its time off secondsLeft and rounds the rest up to whole
 * seconds. show runs only when that number changes, so the text and the log are not written every
 * frame. done_ then makes later frames return at once.
 */
#include "app/demo/demo_countdown.h"

#include "engine/app_services/app_services.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

#include <cmath>

namespace app {

RAMPAGE_COMPONENT(DemoCountdown) {
  d.field("seconds", &DemoCountdown::seconds);
  d.field("secondsLeft", &DemoCountdown::secondsLeft);
  d.field("quitWhenDone", &DemoCountdown::quitWhenDone);
  d.field("display", &DemoCountdown::display);
  d.operation("addSeconds", &DemoCountdown::addSeconds);
}

void DemoCountdown::onStart() {
  secondsLeft = seconds;
  show(static_cast<int>(std::ceil(secondsLeft)));
}

void DemoCountdown::onFrame() {
  if (done_) return;
  secondsLeft -= runtime().clock().frameTime();
  // Frame times add up to a few ulps off the whole second: do not show "1" at 0.0000001.
  int whole = static_cast<int>(std::ceil(secondsLeft - 1e-4f));
  // A long frame can carry the count below zero: from 0.2 s, a frame of 1.5 s gives whole = -1,
  // shown as 0.
  if (whole != shown_) show(std::max(whole, 0));
  if (whole > 0) return;
  done_ = true;
  engine::logInfo("{}: time is up", object().name());
  if (quitWhenDone) runtime().service<engine::AppServices>().quit();
}

void DemoCountdown::show(int wholeSeconds) {
  shown_ = wholeSeconds;
  if (display) display->text = std::to_string(wholeSeconds);
  engine::logInfo("{}: {} s left", object().name(), wholeSeconds);
}

}  // namespace app
