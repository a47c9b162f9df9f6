/*
 * Looks up settings as text from three layers: overrides, then the environment, then the values
 * loaded from the settings file. The typed getters all go through find() and parse the text on
 * each call, so a later set() or load() shows at the next read. Text that does not parse gives the
 * caller's fallback and a warning that names the key but not the value.
 */
#include "engine/app_services/settings.h"

#include "engine/core/log.h"
#include "engine/core/scene_file_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace engine {
namespace {

// Must stay in lower case, since they are searched for in the lowered key.
constexpr std::array<std::string_view, 6> kSecretFragments = {"key", "secret", "token", "password", "adunit", "unitid"};

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Numbers and flags become their JSON text: 5 gives "5" and true gives "true". Null, arrays and
// objects give nothing.
std::optional<std::string> textOf(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() || value.is_boolean()) return value.dump();
  return std::nullopt;
}

template <typename T>
std::optional<T> parseNumber(std::string_view text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12" parses as an int, while "12px", "1.5", " 12" and an
  // empty text are refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

Settings::Settings(Runtime& runtime) { load(runtime.options().contentDir / "settings.json"); }

void Settings::load(const std::filesystem::path& file) {
  std::error_code missing;
  // The error_code overload keeps a failed file check from throwing; such a failure is treated
  // like an absent file.
  if (!std::filesystem::exists(file, missing)) return;
  // Read as scene files are (a key given twice, deep nesting and huge files refused), but a
  // parse error quotes the text around the fault, which may be a secret: only the file is named.
  std::string error;
  std::unique_ptr<JsonFile> parsed = readJsonFile(file, file.string(), error);
  if (!parsed || !parsed->root().isObject()) {
    logError("{}: settings must be a JSON object of key to text, each key once", file.string());
    return;
  }
  const nlohmann::json root = parsed->root().toJson();  // in key order, as its messages go
  for (const auto& [key, value] : root.items()) {
    if (auto text = textOf(value)) {
      // Loading a second file replaces the keys it shares with the first and keeps the rest.
      fromFile_.insert_or_assign(key, *text);
    } else {
      logError("{}: setting \"{}\" must be a text, a number or a flag", file.string(), key);
    }
  }
}

void Settings::set(const std::string& key, std::string value) { overrides_.insert_or_assign(key, std::move(value)); }

// Splits at the first '=', so "a=b=c" sets "a" to "b=c" and "a=" sets an empty text. An empty key,
// as in "=b", is refused.
bool Settings::assign(std::string_view assignment) {
  std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos || equals == 0) return false;
  set(std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1)));
  return true;
}

std::optional<std::string> Settings::find(std::string_view key) const {
  if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
  // A variable that is set but empty still counts as a value and hides the one from the file.
  if (const char* env = std::getenv(environmentName(key).c_str())) return std::string(env);
  if (auto it = fromFile_.find(key); it != fromFile_.end()) return it->second;
  return std::nullopt;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  return find(key).value_or(std::string(fallback));
}

int Settings::getInt(std::string_view key, int fallback) const {
  auto text = find(key);
  if (!text) return fallback;
  if (auto value = parseNumber<int>(*text)) return *value;
  logWarning("setting \"{}\" is not a whole number; using {}", key, fallback);
  return fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
  auto text = find(key);
  if (!text) return fallback;
  if (auto value = parseNumber<float>(*text)) return *value;
  logWarning("setting \"{}\" is not a number; using {}", key, fallback);
  return fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
  static constexpr std::array<std::pair<std::string_view, bool>, 8> kWords{{
      {"true", true},
      {"yes", true},
      {"on", true},
      {"1", true},
      {"false", false},
      {"no", false},
      {"off", false},
      {"0", false},
  }};
  auto text = find(key);
  if (!text) return fallback;
  std::string word = lowered(*text);
  for (const auto& [name, value] : kWords) {
    if (word == name) return value;
  }
  logWarning("setting \"{}\" is not true or false; using {}", key, fallback);
  return fallback;
}

// Matches fragments anywhere in the name, so it errs towards masking: "sdkKey" is a secret, and so
// is "monkeyCount", because it contains "key".
bool Settings::isSecret(std::string_view key) const {
  if (secrets_.count(key) > 0) return true;
  std::string name = lowered(key);
  return std::any_of(kSecretFragments.begin(), kSecretFragments.end(),
                     [&](std::string_view fragment) { return name.find(fragment) != std::string::npos; });
}

// A key set only in the environment is not listed, because the keys come from the other two
// layers. The value shown still comes from find(), so an environment variable can replace the
// file's text here.
std::string Settings::describe() const {
  std::set<std::string, std::less<>> keys;
  for (const auto& [key, value] : fromFile_) keys.insert(key);
  for (const auto& [key, value] : overrides_) keys.insert(key);
  std::string text;
  for (const std::string& key : keys) {
    text += key + " = " + (isSecret(key) ? std::string("***") : getString(key)) + "\n";
  }
  return text;
}

// Different keys can share one variable: "ad.unit" and "ad_unit" both become
// RAMPAGE_SETTING_AD_UNIT.
std::string Settings::environmentName(std::string_view key) {
  std::string name = "RAMPAGE_SETTING_";
  for (char ch : key) {
    auto c = static_cast<unsigned char>(ch);
    name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  }
  return name;
}

}  // namespace engine
