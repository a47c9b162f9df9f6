// Fuzzes the settings reader: a settings file, then every key it gave read back as each type.
#include "fuzz/fuzz_folder.h"

#include "engine/app_services/settings.h"
#include "engine/core/log.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = [] {
    engine::Log::setConsoleThreshold(engine::LogLevel::Off);
    return fuzz::scratchFolder() / "settings.json";
  }();
  fuzz::writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
  engine::Settings settings;
  settings.load(file);
  std::string listing = settings.describe();
  std::string_view rest = listing;
  // describe() gives one "key = value" line per setting: read each key back every way.
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    std::string_view key = line.substr(0, line.find(" = "));
    (void)settings.getString(key);
    (void)settings.getInt(key, 0);
    (void)settings.getFloat(key, 0.0f);
    (void)settings.getBool(key, false);
  }
  settings.assign(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
