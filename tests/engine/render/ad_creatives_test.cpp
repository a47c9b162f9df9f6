/*
 * Writes a small JSON file for each case, reads it with readAdCreatives under a log recorder, and
 * checks both the returned set and the errors logged. A good file must fill the set without an
 * error, while a missing or faulty one must give exactly one error and an empty set. A last test
 * reads the creatives from the content folder in the same way.
 */
#include "engine/render/ad_creatives.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace {

using engine::render::AdCreativeSet;
using engine::render::readAdCreatives;

struct CreativeFileCase {
  const char* name;
  const char* text;  ///< the file's text; null for no file at all
  std::size_t fullScreenItems;
  const char* error;  ///< a fragment of the one error logged; null for none
};

// In the "wrong type" case the first full-screen item is valid, yet 0 items are expected: one bad
// field discards the whole file, not just its item.
const CreativeFileCase kCases[] = {
    {"good", R"({"banner": [{"rect": [4, 4, 464, 56], "color": [0.1, 0.2, 0.3, 1], "cornerRadius": 8}],
                 "fullScreen": [{"rect": [0, 0, 10, 10]},
                                {"rect": [0, 0, 90, 20], "text": "CITY", "fontSize": 36, "alignment": "right"}],
                 "interstitialFooter": "Seven levels"})",
     2, nullptr},
    {"missing", nullptr, 0, "creatives.json: missing"},
    {"wrong type",
     R"({"fullScreen": [{"rect": [0, 0, 10, 10]}, {"rect": [0, 0, 9, 9], "text": "X", "fontSize": "big"}]})", 0,
     "fullScreen[1].fontSize: expected"},
};

class AdCreativesFile : public ::testing::TestWithParam<CreativeFileCase> {
 protected:
  AdCreativesFile() {
    // The process id keeps test processes that run at the same time out of each other's folder,
    // which the destructor deletes.
    dir = std::filesystem::temp_directory_path() / ("rampage_ad_creatives_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  ~AdCreativesFile() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_P(AdCreativesFile, ReadsWhatTheFileSaysOrLogsOneErrorAndShowsNoCreative) {
  const CreativeFileCase& c = GetParam();
  const std::filesystem::path file = dir / "creatives.json";
  if (c.text != nullptr) std::ofstream(file) << c.text;
  // Must exist before the read, or the errors logged by it would go unrecorded.
  engine::LogRecorder log;
  const AdCreativeSet set = readAdCreatives(file);
  EXPECT_EQ(set.fullScreen.size(), c.fullScreenItems);
  if (c.error == nullptr) {
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << log.joined();
    ASSERT_EQ(set.banner.size(), 1u);
    EXPECT_EQ(set.banner[0].kind, engine::render::UiItem::Kind::Box);
    // The rect [4, 4, 464, 56] holds two corners, not a corner and a size; as a size it would give
    // a maximum of (468, 60).
    EXPECT_EQ(set.banner[0].max, glm::vec2(464.0f, 56.0f));
    EXPECT_FLOAT_EQ(set.banner[0].box.cornerRadius, 8.0f);
    EXPECT_EQ(set.fullScreen[1].kind, engine::render::UiItem::Kind::Text);
    EXPECT_EQ(set.fullScreen[1].text.text, "CITY");
    EXPECT_EQ(set.fullScreen[1].text.fontSize, 36);
    EXPECT_EQ(set.fullScreen[1].text.alignment, engine::TextAlignment::Right);
    // The file names no colour for this text, so this checks the default, opaque white.
    EXPECT_EQ(set.fullScreen[1].text.colour, glm::vec4(1.0f));
    EXPECT_EQ(set.interstitialFooter, "Seven levels");
  } else {
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u) << log.joined();
    EXPECT_TRUE(log.contains(c.error, engine::LogLevel::Error)) << log.joined();
    EXPECT_TRUE(set.banner.empty() && set.mediumRectangle.empty() && set.interstitialFooter.empty());
  }
}

// GoogleTest allows no spaces in test names, so "wrong type" becomes "wrongtype". Names in the
// table must still differ once their spaces are gone.
INSTANTIATE_TEST_SUITE_P(Cases, AdCreativesFile, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  std::erase(name, ' ');
  return name;
});

// The game's own file reads clean and fills every format.
TEST(AdCreativesContent, TheGamesCreativesReadWithoutFaults) {
  engine::LogRecorder log;
  const AdCreativeSet set = readAdCreatives(std::filesystem::path(RAMPAGE_CONTENT_DIR) / "ads/creatives.json");
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << log.joined();
  EXPECT_FALSE(set.banner.empty() || set.mediumRectangle.empty() || set.fullScreen.empty());
  EXPECT_FALSE(set.interstitialFooter.empty());
}

}  // namespace
