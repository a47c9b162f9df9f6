#pragma once
// What the game asks of the device around it: open a web address, quit, keep the screen in
// landscape and awake, tell whether the internet is reachable, write a developer log line.
//
// Headless runs (tests, scripts, the autoplay bot) never start another program: an address
// is checked, logged and recorded in openedAddresses(). The window build also opens it in
// the desktop's browser (browser_launcher.h). Internet reachability is the setting
// "internet": "online" (the default), "carrier" or "offline"; tests and scripts switch it at
// run time with setOnline().

#include "engine/app_services/browser_launcher.h"
#include "engine/core/runtime.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings;

/// Written "landscapeLeft", "landscapeRight", "portrait", "portraitUpsideDown", "autoRotation".
enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown, AutoRotation };

enum class Reachability { NotReachable, ViaCarrierNetwork, ViaLocalNetwork };

class AppServices : public Service {
 public:
  static constexpr int kNeverSleep = -1;   ///< sleep time-out: the screen stays on
  static constexpr int kSystemSleep = -2;  ///< sleep time-out: the device's own setting

  /// Reads the starting orientation from the setting "orientation" (landscapeLeft).
  explicit AppServices(Runtime& runtime);

  /// Opens an http(s) address; anything else is refused with a warning. True when opened
  /// (or, headless, recorded as opened).
  bool openUrl(const std::string& address);
  /// Every address opened so far, in order.
  const std::vector<std::string>& openedAddresses() const { return opened_; }

  /// Ends the game at the end of this frame.
  void quit();

  void setOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
  ScreenOrientation orientation() const { return orientation_; }
  /// Seconds of no input before the screen sleeps; kNeverSleep or kSystemSleep.
  void setSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
  int sleepTimeout() const { return sleepTimeout_; }

  Reachability internetReachability() const;
  /// Sets the setting "internet" to "online" or "offline".
  void setOnline(bool online);

  /// A developer line for the log (debug level), never shown to the player.
  void debugLog(std::string_view text);

  void frameEnd() override { launcher_.reap(); }

 private:
  Runtime& runtime_;
  Settings& settings_;
  BrowserLauncher launcher_;
  std::vector<std::string> opened_;
  ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
  int sleepTimeout_ = kSystemSleep;
  mutable bool reportedBadInternetSetting_ = false;
};

/// The orientation named `name`, or null when it names none.
const ScreenOrientation* orientationNamed(std::string_view name);
/// The name `orientation` is written with ("landscapeLeft", ...).
std::string_view orientationName(ScreenOrientation orientation);

}  // namespace engine
