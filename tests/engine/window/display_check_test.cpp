// Without a display the game says so and points to --headless, instead of failing later.

#include "engine/window/display_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears an environment variable for one test and puts it back after.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DisplayCheck, NoDisplayIsExplainedWithTheWayOut) {
  struct Case {
    const char* videoDriver;
    const char* mentions;
  };
  for (const Case& c : {Case{nullptr, "DISPLAY"}, Case{"dummy", "dummy"}}) {
    ScopedEnvironment x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnvironment driver("SDL_VIDEODRIVER", c.videoDriver);
    const engine::render::DisplayCheck check = engine::render::checkDisplay();
    EXPECT_FALSE(check.available) << c.mentions;
    EXPECT_NE(check.reason.find(c.mentions), std::string::npos) << check.reason;
    EXPECT_NE(check.reason.find("--headless"), std::string::npos) << check.reason;
  }
}

}  // namespace
