#pragma once
// The game's settings: text keys to text values (store addresses, the ad SDK key and unit
// ids, "internet" = "online"/"offline", ...). A value comes from the first of
//   1. set(key, value): the command line (--set key=value) and scripts;
//   2. the environment variable RAMPAGE_SETTING_<KEY> (the key in capitals, every character
//      other than a letter or digit turned into '_': "sdkKey" -> RAMPAGE_SETTING_SDKKEY);
//   3. content/settings.json, an object of key -> text (numbers and flags are read as text);
// and otherwise the caller's default.
//
// Some settings are secrets (keys, ad unit ids). Settings never writes a value to the log;
// describe() masks every secret: a key marked with markSecret, or one whose name contains
// "key", "secret", "token", "password", "adunit" or "unitid" in any case.

#include "engine/core/runtime.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Settings : public Service {
 public:
  Settings() = default;
  /// Loads content/settings.json of the runtime's content folder, if there is one.
  explicit Settings(Runtime& runtime);

  /// Adds the settings of a file; a missing file is fine, a bad one logs an error naming
  /// the file (never a value) and adds nothing.
  void load(const std::filesystem::path& file);
  /// Overrides a setting for the rest of the run.
  void set(const std::string& key, std::string value);
  /// Reads "key=value" (a command-line --set); false, with nothing set, without an '='.
  bool assign(std::string_view assignment);

  /// The value, from the first source that has the key.
  std::optional<std::string> find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key).has_value(); }
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  /// A whole number; `fallback` when absent, or when not a whole number (logged by key).
  int getInt(std::string_view key, int fallback) const;
  float getFloat(std::string_view key, float fallback) const;
  /// true/false, yes/no, on/off or 1/0, in any case; `fallback` otherwise (logged by key).
  bool getBool(std::string_view key, bool fallback) const;

  void markSecret(const std::string& key) { secrets_.insert(key); }
  bool isSecret(std::string_view key) const;
  /// One "key = value" line per setting from the file or set(), secrets shown as "***".
  std::string describe() const;

  /// The environment variable that overrides `key`.
  static std::string environmentName(std::string_view key);

 private:
  std::map<std::string, std::string, std::less<>> fromFile_;
  std::map<std::string, std::string, std::less<>> overrides_;
  std::set<std::string, std::less<>> secrets_;
};

}  // namespace engine
