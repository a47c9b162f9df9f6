/*
 * Checks how settings are looked up, converted, hidden from the log and loaded from a damaged
 * file. The fixture writes a small JSON file named after the process id, loads it, and records the
 * log while a test runs. Values can come from that file, from an environment variable or from a
 * call, and the tests layer these to see which one wins.
 */
#include "engine/app_services/settings.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using engine::Settings;

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    file = std::filesystem::temp_directory_path() / ("rampage_settings_" + std::to_string(getpid()) + ".json");
    std::ofstream(file) << R"({"moreAppsLink": "https://store.example/dev", "retries": 3, "music": true,
                              "sdkKey": "s3cr3t-sdk", "volume": "loud"})";
    settings.load(file);
  }
  ~SettingsTest() override {
    std::filesystem::remove(file);
    // The environment outlives the fixture and overrides the file, so a leftover variable would
    // change what later tests in this process read.
    unsetenv("RAMPAGE_SETTING_MOREAPPSLINK");
  }
  std::filesystem::path file;
  Settings settings;
  engine::LogRecorder log;
};

TEST_F(SettingsTest, SetBeatsEnvironmentBeatsFile) {
  EXPECT_EQ(settings.getString("moreAppsLink"), "https://store.example/dev");
  setenv(Settings::environmentName("moreAppsLink").c_str(), "https://env.example", 1);
  EXPECT_EQ(Settings::environmentName("moreAppsLink"), "RAMPAGE_SETTING_MOREAPPSLINK");
  EXPECT_EQ(settings.getString("moreAppsLink"), "https://env.example");
  // The text splits at its first equals sign, so the one inside the address stays part of the
  // value.
  EXPECT_TRUE(settings.assign("moreAppsLink=https://cli.example/?a=b"));
  EXPECT_EQ(settings.getString("moreAppsLink"), "https://cli.example/?a=b");
  EXPECT_FALSE(settings.assign("no equals sign"));
  EXPECT_EQ(settings.getString("absent", "fallback"), "fallback");
}

TEST_F(SettingsTest, TypedGettersFallBackOnAbsentOrBadValues) {
  EXPECT_EQ(settings.getInt("retries", 5), 3);
  EXPECT_EQ(settings.getInt("absent", 5), 5);
  EXPECT_TRUE(settings.getBool("music", false));
  settings.set("music", "Off");
  // The fallback is true, so a false result proves that "Off" was understood and not replaced by
  // the default.
  EXPECT_FALSE(settings.getBool("music", true));
  EXPECT_FLOAT_EQ(settings.getFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(settings.getInt("volume", 7), 7);
  EXPECT_TRUE(log.contains("setting \"volume\" is not a whole number", engine::LogLevel::Warning));
  settings.set("ratio", "0.25");
  EXPECT_FLOAT_EQ(settings.getFloat("ratio", 1.0f), 0.25f);
}

TEST_F(SettingsTest, SecretsNeverReachTheLog) {
  settings.set("interstitialAdUnit", "unit-123");
  settings.set("partnerId", "p-77");
  settings.markSecret("partnerId");
  EXPECT_EQ(settings.getInt("sdkKey", 1), 1);  // a bad read is logged by key only
  std::string described = settings.describe();
  engine::logInfo("{}", described);
  // Nothing here marks sdkKey or interstitialAdUnit, yet both must stay hidden; partnerId is
  // marked by the call above.
  for (const char* secret : {"s3cr3t-sdk", "unit-123", "p-77"}) {
    EXPECT_EQ(log.joined().find(secret), std::string::npos) << secret;
  }
  EXPECT_NE(described.find("sdkKey = ***"), std::string::npos);
  EXPECT_NE(described.find("retries = 3"), std::string::npos);
}

TEST_F(SettingsTest, BadFileIsReportedWithoutItsText) {
  // A key given twice would leave one of its values unused without a word.
  for (const char* text : {R"({"sdkKey": "hidden-value", oops})", R"({"sdkKey": "one", "sdkKey": "hidden-value"})"}) {
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before load reads it.
    std::ofstream(file) << text;
    log.clear();
    Settings fresh;
    fresh.load(file);
    EXPECT_FALSE(fresh.has("sdkKey")) << text;
    EXPECT_TRUE(log.contains(file.string(), engine::LogLevel::Error)) << text;
    EXPECT_EQ(log.joined().find("hidden-value"), std::string::npos) << text;
  }
}

}  // namespace
