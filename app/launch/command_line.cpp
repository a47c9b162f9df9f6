/*
 * Turns the words after the program name into LaunchOptions, driven by one table that also feeds
 * the help text. The parser finds each word's row, then its value, and hands that to the row's own
 * function, which stores it or answers with a reason. The reason goes back to the caller in
 * CommandLine::error; nothing is printed here.
 */
#include "app/launch/command_line.h"

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <string_view>

namespace app {
namespace {

// `name` is matched in full, dashes included. An empty `valueName` makes the parser refuse a
// value, any other text makes it demand one.
struct Option {
  std::string_view name;
  std::string_view valueName;  // empty for a switch
  std::string_view help;
  // Stores the value; returns why it cannot, or nothing.
  std::function<std::string(LaunchOptions&, const std::string&)> apply;
};

// Succeeds only when the whole text is one number that fits T: "12" gives 12, while "12a", " 12",
// "+12" and "" give nothing. A minus sign is read for signed types alone, so "-1" already fails
// here for the unsigned seed.
template <typename T>
std::optional<T> wholeNumber(const std::string& text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A window or picture from a thumbnail to a large monitor's.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// "2400x1080", each side within the limits.
std::optional<glm::ivec2> pictureSize(const std::string& text) {
  // Splits at the first x: "2400x1080" gives "2400" and "1080". In "100x200x300" the second part
  // is "200x300", which wholeNumber refuses.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const std::optional<int> width = wholeNumber<int>(text.substr(0, x));
  const std::optional<int> height = wholeNumber<int>(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  const glm::ivec2 size(*width, *height);
  if (glm::any(glm::lessThan(size, glm::ivec2(kSmallestSide))) ||
      glm::any(glm::greaterThan(size, glm::ivec2(kLargestSide))))
    return std::nullopt;
  return size;
}

std::string notACount(std::string_view option, const std::string& value) {
  return fmt::format("{} needs a whole number, 0 or more, not \"{}\"", option, value);
}

// Rows appear in --help in this order. A new row is enough for the parser and helpText(), but
// kUsage in the header is written by hand and has to be extended too.
const std::vector<Option>& options() {
  static const std::vector<Option> table = {
      {"--headless", "", "run without a window",
       [](LaunchOptions& o, const std::string&) {
         o.headless = true;
         return std::string();
       }},
      {"--scene", "NAME", "start in scene NAME (default: MainMenu, else GamePlay, else Demo)",
       [](LaunchOptions& o, const std::string& v) {
         o.scene = v;
         return std::string();
       }},
      {"--script", "FILE",
       "run the QA script FILE: in the window to watch, headless with --headless (docs/automation.md)",
       [](LaunchOptions& o, const std::string& v) {
         o.script = v;
         return std::string();
       }},
      {"--data-dir", "DIR", "keep progress and the log in DIR",
       [](LaunchOptions& o, const std::string& v) {
         o.dataDir = v;
         return std::string();
       }},
      {"--seed", "N", "seed the game's random source (default 1)",
       [](LaunchOptions& o, const std::string& v) {
         auto seed = wholeNumber<std::uint64_t>(v);
         if (!seed) return notACount("--seed", v);
         o.seed = *seed;
         return std::string();
       }},
      {"--frames", "N", "run N frames, then stop (default 600 without a script)",
       [](LaunchOptions& o, const std::string& v) {
         auto frames = wholeNumber<long long>(v);
         if (!frames || *frames < 0) return notACount("--frames", v);
         o.frames = *frames;
         return std::string();
       }},
      {"--set", "KEY=VALUE", "override one of the game's settings (repeatable)",
       [](LaunchOptions& o, const std::string& v) {
         // The key may not be empty, the value may: "a=" passes, "=b" does not. front() is reached
         // only once an equals sign was found, so v has a first character.
         if (v.find('=') == std::string::npos || v.front() == '=') {
           return fmt::format("--set needs KEY=VALUE, not \"{}\"", v);
         }
         o.settings.push_back(v);
         return std::string();
       }},
      {"--quality", "LEVEL", "how much the window spends on a frame: low, medium, high or auto (default auto)",
       [](LaunchOptions& o, const std::string& v) {
         if (v != "low" && v != "medium" && v != "high" && v != "auto") {
           return fmt::format("--quality is low, medium, high or auto, not \"{}\"", v);
         }
         // Joins the same list as --set, which keeps the command line's order between the two.
         o.settings.push_back("quality=" + v);
         return std::string();
       }},
      {"--size", "WxH", "the window's size, or the screenshot's, in pixels (default 1280x720; 2400x1080 is a phone)",
       [](LaunchOptions& o, const std::string& v) {
         auto size = pictureSize(v);
         if (!size) {
           return fmt::format("--size is WIDTHxHEIGHT in pixels, each {} to {}, not \"{}\"", kSmallestSide,
                              kLargestSide, v);
         }
         o.size = *size;
         return std::string();
       }},
      {"--screenshot", "FILE.png", "after the frames (default 1), save what a player sees as FILE.png, headless",
       [](LaunchOptions& o, const std::string& v) {
         o.screenshot = v;
         return std::string();
       }},
      {"--autoplay", "", "let the bot play the current level to its end (in the window, or headless)",
       [](LaunchOptions& o, const std::string&) {
         o.autoplay = true;
         return std::string();
       }},
      {"--analytics-report", "", "print, from the analytics queue in the data directory, a table per mode and level",
       [](LaunchOptions& o, const std::string&) {
         o.analyticsReport = true;
         return std::string();
       }},
      {"--help", "", "print this help",
       [](LaunchOptions& o, const std::string&) {
         o.help = true;
         return std::string();
       }},
  };
  return table;
}

// The pointer leads into the static table, so it stays valid after the call; null means no such
// option.
const Option* findOption(std::string_view name) {
  for (const Option& option : options()) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

// Options are applied as they are met, and the first fault ends the loop with the earlier ones
// already stored. When an option is repeated the last value wins, except that --set and --quality
// add to the settings.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
    std::string_view word = arguments[i];
    // Only words with two dashes are split, at the first equals sign: "--set=quality=low" becomes
    // "--set" and "quality=low".
    std::size_t equals = word.starts_with("--") ? word.find('=') : std::string_view::npos;
    std::string_view name = word.substr(0, equals);
    const Option* option = findOption(name);
    if (option == nullptr) {
      line.error = word.starts_with("-") ? fmt::format("unknown option \"{}\"", name)
                                         : fmt::format("unexpected argument \"{}\"", word);
      break;
    }
    std::optional<std::string> value;
    // Taking the next word also advances i, or the loop would read the value as an option. A next
    // word with two dashes is left alone, so "--scene --headless" reports a missing value, while
    // "--frames -5" hands "-5" to the option to refuse.
    if (equals != std::string_view::npos) {
      value = std::string(word.substr(equals + 1));
    } else if (!option->valueName.empty() && i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
      value = arguments[++i];
    }
    // An absent value differs from an empty one: "--headless=" carries an empty value and is
    // refused, as is "--scene=".
    if (option->valueName.empty() && value) {
      line.error = fmt::format("{} takes no value", name);
    } else if (!option->valueName.empty() && (!value || value->empty())) {
      line.error = fmt::format("{} needs a value: {} {}", name, name, option->valueName);
    } else {
      line.error = option->apply(line.options, value.value_or(""));
    }
  }
  return line;
}

std::string helpText() {
  std::string text = std::string(kUsage) + "\n\n";
  for (const Option& option : options()) {
    std::string left = fmt::format("{} {}", option.name, option.valueName);
    // 18 is a minimum width: "--seed N" is padded to it, a longer left side pushes its help text
    // to the right.
    text += fmt::format("  {:<18} {}\n", left, option.help);
  }
  text +=
      "\nExit codes: 0 the run ended well (every expect held), 1 an expect failed, 2 a bad command line, script, "
      "scene or content.\n";
  return text;
}

}  // namespace app
