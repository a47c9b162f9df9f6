/*
 * Builds the list of UI items for the local ad network from its current state, keeping nothing
 * between calls. adOverlayOf gathers the service, the creatives and the canvas size, and adOverlay
 * turns them into items. The helpers append to one shared list in drawing order, background first,
 * then the creative, then labels and buttons. Full-screen content is laid out in reference
 * coordinates and shifted onto the canvas afterwards; onCloseButton undoes that same shift, so
 * drawing and hit testing must keep using fullScreenCorner together.
 */
#include "engine/render/ad_overlay.h"

#include "engine/ads/local_ad_service.h"
#include "engine/core/runtime.h"
#include "engine/render/ad_creatives.h"
#include "engine/ui/ui_screen.h"

#include <fmt/format.h>

namespace engine::render {
namespace {

constexpr glm::vec2 kReference{Canvas::kReferenceWidth, Canvas::kReferenceHeight};

// A full-screen ad's own picture keeps the reference's shape: it is laid out on the reference
// area, centred on a canvas of another shape, whose whole width or height the cover fills.
glm::vec2 fullScreenCorner(glm::vec2 canvasSize) { return (canvasSize - kReference) * 0.5f; }

const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kInk{0.10f, 0.11f, 0.14f, 1.0f};
const glm::vec4 kOrange{0.98f, 0.60f, 0.10f, 1.0f};

UiItem box(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float radius = 0.0f) {
  UiItem item;
  item.min = min;
  item.max = max;
  item.box.colour = colour;
  item.box.cornerRadius = radius;
  return item;
}

UiItem text(glm::vec2 min, glm::vec2 max, std::string words, int size, glm::vec4 colour = kWhite,
            TextAlignment alignment = TextAlignment::Center) {
  UiItem item;
  item.kind = UiItem::Kind::Text;
  item.min = min;
  item.max = max;
  item.text = UiText{std::move(words), size, colour, alignment};
  return item;
}

// A creative's items, moved from the ad's top-left corner to `at`.
void addCreative(std::vector<UiItem>& items, const std::vector<UiItem>& creative, glm::vec2 at) {
  // Each item is copied because the creative set is shared and read again on the next call;
  // shifting it in place would move the ad further every time.
  for (UiItem item : creative) {
    item.min += at;
    item.max += at;
    items.push_back(std::move(item));
  }
}

// The plate is sized from the font size alone, without measuring the words: size 14 gives 77 by 21
// pixels, size 20 gives 110 by 30.
void addTestLabel(std::vector<UiItem>& items, glm::vec2 at, int size) {
  float width = static_cast<float>(size) * 5.5f;
  items.push_back(box(at, at + glm::vec2(width, size * 1.5f), kOrange, size * 0.4f));
  items.push_back(text(at, at + glm::vec2(width, size * 1.5f), "TEST AD", size, kInk));
}

void addBanner(std::vector<UiItem>& items, glm::vec2 min, glm::vec2 size, AdColor background,
               const std::vector<UiItem>& creative) {
  // A fully transparent background adds no box at all.
  if (background.a > 0.0f) {
    items.push_back(box(min, min + size, {background.r, background.g, background.b, background.a}));
  }
  addCreative(items, creative, min);
  // 21 is the label's height at size 14 (14 * 1.5), so the label is centred vertically: 19.5
  // pixels down a 60 pixel banner. Change the two sizes together.
  addTestLabel(items, min + glm::vec2(14.0f, (size.y - 21.0f) / 2.0f), 14);
}

void addMediumRectangle(std::vector<UiItem>& items, glm::vec2 min, const std::vector<UiItem>& creative) {
  addCreative(items, creative, min);
  addTestLabel(items, min + glm::vec2(12.0f), 14);
}

void addCloseButton(std::vector<UiItem>& items) {
  // The button is 72 pixels square, so a radius of 36 makes it a circle.
  UiItem button =
      box(AdOverlayLayout::kCloseButtonMin, AdOverlayLayout::kCloseButtonMax, {0.0f, 0.0f, 0.0f, 0.7f}, 36.0f);
  button.box.border = 3.0f;
  button.box.borderColour = kWhite;
  items.push_back(button);
  items.push_back(text(AdOverlayLayout::kCloseButtonMin, AdOverlayLayout::kCloseButtonMax, "X", 36));
}

// The ad's own items, on the reference area.
void addFullScreenContent(std::vector<UiItem>& items, const LocalAdService& ads, const AdCreativeSet& creatives) {
  // Needs a shown ad: the caller checks ads.shown() first.
  const ShownAd& shown = *ads.shown();
  // Every format other than Interstitial counts as rewarded here.
  bool rewarded = shown.format != AdFormat::Interstitial;
  addCreative(items, creatives.fullScreen, {0.0f, 0.0f});
  addTestLabel(items, {150.0f, 135.0f}, 20);
  items.push_back(text({150.0f, 125.0f}, {1130.0f, 175.0f}, "Test advertisement", 20, {0.75f, 0.78f, 0.85f, 1.0f},
                       TextAlignment::Right));
  std::string footer = creatives.interstitialFooter;
  if (rewarded) {
    footer = shown.rewardGranted ? "Reward granted: you may close the ad"
                                 : fmt::format("Reward in {} s", ads.countdownLeft());
  }
  // An interstitial whose creative set has no footer, as after a failed read, gets no text item.
  if (!footer.empty()) items.push_back(text({120.0f, 570.0f}, {1160.0f, 630.0f}, footer, 26));
  if (ads.closeButtonShown()) {
    // A rewarded ad shows nothing in the corner while it waits, since its countdown is in the
    // footer.
    addCloseButton(items);
  } else if (!rewarded) {
    // Truncating and adding one keeps the last second at 1 instead of 0: 2.3 seconds left shows 3,
    // 0.4 shows 1.
    int left = static_cast<int>(LocalAdService::kCloseButtonSeconds - ads.secondsShown()) + 1;
    items.push_back(text(AdOverlayLayout::kCloseButtonMin, AdOverlayLayout::kCloseButtonMax, std::to_string(left), 30,
                         {0.75f, 0.78f, 0.85f, 1.0f}));
  }
}

// The cover over the whole canvas, and the ad's own items centred on it.
void addFullScreen(std::vector<UiItem>& items, const LocalAdService& ads, const AdCreativeSet& creatives,
                   glm::vec2 canvasSize) {
  items.push_back(box({0.0f, 0.0f}, canvasSize, {0.05f, 0.07f, 0.10f, 1.0f}));
  // Collected in a list of its own so that the shift applies to the ad's items and not to the
  // cover, which already spans the canvas from its origin.
  std::vector<UiItem> ad;
  addFullScreenContent(ad, ads, creatives);
  addCreative(items, ad, fullScreenCorner(canvasSize));
}

// Centred horizontally; any position but TopCenter means the bottom edge. On a 1280 x 720 canvas a
// 300 x 250 rectangle at the bottom starts at (490, 470).
glm::vec2 placed(const AdView& view, glm::vec2 size, glm::vec2 canvasSize) {
  float x = (canvasSize.x - size.x) / 2.0f;
  return view.position == AdPosition::TopCenter ? glm::vec2(x, 0.0f) : glm::vec2(x, canvasSize.y - size.y);
}

}  // namespace

// Pure geometry, edges included: it does not ask whether an ad or its button is showing. On a 1600
// x 720 canvas the corner is (160, 0), so a point at (1400, 60) becomes (1240, 60) and hits.
bool AdOverlayLayout::onCloseButton(glm::vec2 point, glm::vec2 canvasSize) {
  point -= fullScreenCorner(canvasSize);
  return point.x >= kCloseButtonMin.x && point.x <= kCloseButtonMax.x && point.y >= kCloseButtonMin.y &&
         point.y <= kCloseButtonMax.y;
}

std::vector<UiItem> adOverlay(const LocalAdService& ads, const AdCreativeSet& creatives, glm::vec2 canvasSize) {
  std::vector<UiItem> items;
  if (ads.viewState(AdFormat::Banner) == AdViewState::Shown) {
    const AdView& view = *ads.view(AdFormat::Banner);
    addBanner(items, placed(view, AdOverlayLayout::kBannerSize, canvasSize), AdOverlayLayout::kBannerSize,
              view.background, creatives.banner);
  }
  if (ads.viewState(AdFormat::MediumRectangle) == AdViewState::Shown) {
    const AdView& view = *ads.view(AdFormat::MediumRectangle);
    addMediumRectangle(items, placed(view, AdOverlayLayout::kMediumRectangleSize, canvasSize),
                       creatives.mediumRectangle);
  }
  // Added last so that its opaque cover lies over a banner or rectangle still in the Shown state.
  if (ads.shown()) addFullScreen(items, ads, creatives, canvasSize);
  return items;
}

std::vector<UiItem> adOverlayOf(Runtime& runtime) {
  // The cast gives null both when there is no ad service and when it is another kind; either way
  // the creatives service is not requested, so its file is not read.
  const auto* ads = dynamic_cast<const LocalAdService*>(runtime.tryService<AdService>());
  return ads != nullptr ? adOverlay(*ads, runtime.service<AdCreatives>().creatives(), canvasSizeIn(runtime))
                        : std::vector<UiItem>{};
}

}  // namespace engine::render
