#pragma once
// What the local ad network puts on screen, as UI items over everything else: the banner at
// the top centre (and the medium rectangle at the bottom centre) while shown, and a shown
// full-screen ad covering the whole picture. Every creative is the game's own, from its content
// (ad_creatives.h), labelled here as a test advertisement. A full-screen ad counts down to its
// close button (a rewarded ad, to its reward first) in the top right corner.
//
// The window uses the same layout to find the close button under the player's finger.

#include "engine/render/ui_item.h"

#include <vector>

namespace engine {
class LocalAdService;
class Runtime;
}  // namespace engine

namespace engine::render {

struct AdCreativeSet;

/// Where the ads sit, in reference pixels on the UI's canvas (ui_screen.h). A full-screen ad is
/// laid out on the 1280 x 720 reference, centred on the canvas; banners sit at its top or
/// bottom centre.
struct AdOverlayLayout {
  static constexpr glm::vec2 kBannerSize{468.0f, 60.0f};
  static constexpr glm::vec2 kMediumRectangleSize{300.0f, 250.0f};
  static constexpr glm::vec2 kCloseButtonMin{1180.0f, 24.0f};
  static constexpr glm::vec2 kCloseButtonMax{1252.0f, 96.0f};

  /// `point` (on a canvas of `canvasSize`) is on a full-screen ad's close button.
  static bool onCloseButton(glm::vec2 point, glm::vec2 canvasSize);
};

/// The items for the ads on screen now on a canvas of `canvasSize`, `creatives` drawn under the
/// label and the close button; empty when there are none.
std::vector<UiItem> adOverlay(const LocalAdService& ads, const AdCreativeSet& creatives, glm::vec2 canvasSize);
/// The same for the runtime's ad network, when it is the local one (reads, never creates it),
/// with the runtime's creatives (read from its content on first use).
std::vector<UiItem> adOverlayOf(Runtime& runtime);

}  // namespace engine::render
