#pragma once
// What the local ad network's test creatives say and show: the game's own adverts, read from
// content/ads/creatives.json. The engine owns how an ad is shown and closed (the cover, the
// "TEST AD" label, the close button and its countdown, a rewarded ad's footer, where the
// banner and the rectangle sit); the game's content owns what it advertises.
//
// The file is an object with up to three lists of items, "banner", "mediumRectangle" and
// "fullScreen", and "interstitialFooter", the line under a full-screen ad that has no reward
// to count down to. An item is a box or, with "text", a text:
//   {"rect": [x0, y0, x1, y1], "color": [r, g, b, a], "cornerRadius": 8}
//   {"rect": [...], "text": "Seven levels", "fontSize": 18, "color": [...], "alignment": "left"}
// in reference pixels from the ad's top-left corner (a full-screen ad's is the screen's).
// A missing or faulty file is logged once, naming the file and the field, and leaves every
// creative empty: the ads still show, count down and close.

#include "engine/core/runtime.h"
#include "engine/render/ui_item.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine::render {

struct AdCreativeSet {
  std::vector<UiItem> banner;
  std::vector<UiItem> mediumRectangle;
  std::vector<UiItem> fullScreen;
  std::string interstitialFooter;
};

/// Reads `file`; an empty set, with one error logged, when it is missing or faulty.
AdCreativeSet readAdCreatives(const std::filesystem::path& file);

/// The runtime's creatives, read once from its content folder on first use.
class AdCreatives : public Service {
 public:
  static constexpr const char* kFile = "ads/creatives.json";

  explicit AdCreatives(Runtime& runtime);
  const AdCreativeSet& creatives() const { return creatives_; }

 private:
  AdCreativeSet creatives_;
};

}  // namespace engine::render
