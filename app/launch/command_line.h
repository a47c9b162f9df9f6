#pragma once
// The command line of dinorampage:
//   dinorampage [--headless] [--scene NAME] [--script FILE] [--data-dir DIR] [--seed N]
//               [--frames N] [--set KEY=VALUE]... [--quality LEVEL] [--size WxH]
//               [--screenshot FILE.png] [--autoplay] [--analytics-report] [--help]
// An option's value follows it as the next word or after "=" (--seed=7).

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

inline constexpr const char* kUsage =
    "usage: dinorampage [--headless] [--scene NAME] [--script FILE] [--data-dir DIR] [--seed N] [--frames N] "
    "[--set KEY=VALUE]... [--quality LEVEL] [--size WxH] [--screenshot FILE.png] [--autoplay] [--analytics-report] "
    "[--help]";

/// The exit code for a command line, script or content that cannot be used.
inline constexpr int kBadInput = 2;

struct LaunchOptions {
  bool headless = false;
  bool help = false;
  std::string scene;              ///< empty: the default scene
  std::filesystem::path script;   ///< empty: no script
  std::filesystem::path dataDir;  ///< empty: the player's data directory
  std::uint64_t seed = 1;
  std::optional<long long> frames;    ///< frames to run; the default when absent
  std::vector<std::string> settings;  ///< "key=value" overrides of the game's settings, in order
  std::filesystem::path screenshot;   ///< empty: none; else the PNG written after the frames, headless
  glm::ivec2 size{1280, 720};         ///< pixels of the window, or of the screenshot
  bool autoplay = false;              ///< the bot plays the current level to its end
  bool analyticsReport = false;       ///< print the report of the queued analytics events, and stop
};

struct CommandLine {
  LaunchOptions options;
  std::string error;  ///< why the command line cannot be used; empty when it can
};

/// Reads `arguments` (without the program name).
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

/// What --help prints.
std::string helpText();

}  // namespace app
