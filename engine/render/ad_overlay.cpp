#include "engine/render/ad_overlay.h"

#include "engine/ads/local_ad_service.h"
#include "engine/core/runtime.h"

#include <fmt/format.h>

#include <array>

namespace engine::render {
namespace {

constexpr glm::vec2 kScreen{1280.0f, 720.0f};

struct Dinosaur {
  const char* name;
  glm::vec4 colour;
};

// The game's five dinosaurs, in the colours they are built in.
constexpr std::array<Dinosaur, 5> kDinosaurs{{
    {"Raptor", {0.78f, 0.52f, 0.25f, 1.0f}},
    {"Triceratops", {0.45f, 0.58f, 0.35f, 1.0f}},
    {"Stegosaurus", {0.40f, 0.55f, 0.62f, 1.0f}},
    {"Spinosaurus", {0.62f, 0.38f, 0.32f, 1.0f}},
    {"T-Rex", {0.42f, 0.40f, 0.36f, 1.0f}},
}};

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

void addTestLabel(std::vector<UiItem>& items, glm::vec2 at, int size) {
  float width = static_cast<float>(size) * 5.5f;
  items.push_back(box(at, at + glm::vec2(width, size * 1.5f), kOrange, size * 0.4f));
  items.push_back(text(at, at + glm::vec2(width, size * 1.5f), "TEST AD", size, kInk));
}

void addBanner(std::vector<UiItem>& items, glm::vec2 min, glm::vec2 size, AdColor background) {
  glm::vec2 max = min + size;
  if (background.a > 0.0f) items.push_back(box(min, max, {background.r, background.g, background.b, background.a}));
  items.push_back(box(min + glm::vec2(4.0f), max - glm::vec2(4.0f), {0.16f, 0.30f, 0.20f, 1.0f}, 8.0f));
  addTestLabel(items, min + glm::vec2(14.0f, (size.y - 21.0f) / 2.0f), 14);
  items.push_back(text(min + glm::vec2(100.0f, 0.0f), max - glm::vec2(8.0f, 0.0f), "Dino Rampage: five dinosaurs", 18));
}

void addMediumRectangle(std::vector<UiItem>& items, glm::vec2 min, glm::vec2 size) {
  glm::vec2 max = min + size;
  items.push_back(box(min, max, {0.16f, 0.30f, 0.20f, 0.96f}, 12.0f));
  addTestLabel(items, min + glm::vec2(12.0f), 14);
  items.push_back(text(min + glm::vec2(0.0f, 60.0f), max - glm::vec2(0.0f, 120.0f), "Dino Rampage", 32));
  items.push_back(text(min + glm::vec2(0.0f, 140.0f), max - glm::vec2(0.0f, 60.0f), "Seven levels in each mode", 18));
}

void addCloseButton(std::vector<UiItem>& items) {
  UiItem button =
      box(AdOverlayLayout::kCloseButtonMin, AdOverlayLayout::kCloseButtonMax, {0.0f, 0.0f, 0.0f, 0.7f}, 36.0f);
  button.box.border = 3.0f;
  button.box.borderColour = kWhite;
  items.push_back(button);
  items.push_back(text(AdOverlayLayout::kCloseButtonMin, AdOverlayLayout::kCloseButtonMax, "X", 36));
}

void addFullScreen(std::vector<UiItem>& items, const LocalAdService& ads) {
  const ShownAd& shown = *ads.shown();
  bool rewarded = shown.format != AdFormat::Interstitial;
  items.push_back(box({0.0f, 0.0f}, kScreen, {0.05f, 0.07f, 0.10f, 1.0f}));
  // The creative: the game's two modes side by side, its dinosaurs below.
  items.push_back(box({120.0f, 110.0f}, {1160.0f, 640.0f}, {0.12f, 0.16f, 0.22f, 1.0f}, 24.0f));
  addTestLabel(items, {150.0f, 135.0f}, 20);
  items.push_back(text({150.0f, 125.0f}, {1130.0f, 175.0f}, "Test advertisement", 20, {0.75f, 0.78f, 0.85f, 1.0f},
                       TextAlignment::Right));
  items.push_back(text({120.0f, 180.0f}, {1160.0f, 260.0f}, "DINO RAMPAGE", 64, kOrange));
  items.push_back(box({170.0f, 280.0f}, {630.0f, 420.0f}, {0.36f, 0.40f, 0.46f, 1.0f}, 16.0f));
  items.push_back(text({170.0f, 290.0f}, {630.0f, 340.0f}, "CITY", 36));
  items.push_back(text({170.0f, 340.0f}, {630.0f, 410.0f}, "Buildings, cars, boats and tanks", 20));
  items.push_back(box({650.0f, 280.0f}, {1110.0f, 420.0f}, {0.22f, 0.42f, 0.24f, 1.0f}, 16.0f));
  items.push_back(text({650.0f, 290.0f}, {1110.0f, 340.0f}, "JUNGLE", 36));
  items.push_back(text({650.0f, 340.0f}, {1110.0f, 410.0f}, "Stags, zebras, lions, rhinos, elephants", 20));
  for (std::size_t i = 0; i < kDinosaurs.size(); ++i) {
    glm::vec2 at{170.0f + 190.0f * static_cast<float>(i), 440.0f};
    items.push_back(box(at, at + glm::vec2(170.0f, 110.0f), kDinosaurs[i].colour, 14.0f));
    items.push_back(text(at + glm::vec2(0.0f, 70.0f), at + glm::vec2(170.0f, 110.0f), kDinosaurs[i].name, 18));
  }
  std::string footer = "Five dinosaurs, seven levels in each mode";
  if (rewarded) {
    footer = shown.rewardGranted ? "Reward granted: you may close the ad"
                                 : fmt::format("Reward in {} s", ads.countdownLeft());
  }
  items.push_back(text({120.0f, 570.0f}, {1160.0f, 630.0f}, footer, 26));
  if (ads.closeButtonShown()) {
    addCloseButton(items);
  } else if (!rewarded) {
    int left = static_cast<int>(LocalAdService::kCloseButtonSeconds - ads.secondsShown()) + 1;
    items.push_back(text(AdOverlayLayout::kCloseButtonMin, AdOverlayLayout::kCloseButtonMax, std::to_string(left), 30,
                         {0.75f, 0.78f, 0.85f, 1.0f}));
  }
}

glm::vec2 placed(const AdView& view, glm::vec2 size) {
  float x = (kScreen.x - size.x) / 2.0f;
  return view.position == AdPosition::TopCenter ? glm::vec2(x, 0.0f) : glm::vec2(x, kScreen.y - size.y);
}

}  // namespace

bool AdOverlayLayout::onCloseButton(glm::vec2 point) {
  return point.x >= kCloseButtonMin.x && point.x <= kCloseButtonMax.x && point.y >= kCloseButtonMin.y &&
         point.y <= kCloseButtonMax.y;
}

std::vector<UiItem> adOverlay(const LocalAdService& ads) {
  std::vector<UiItem> items;
  if (ads.viewState(AdFormat::Banner) == AdViewState::Shown) {
    const AdView& view = *ads.view(AdFormat::Banner);
    addBanner(items, placed(view, AdOverlayLayout::kBannerSize), AdOverlayLayout::kBannerSize, view.background);
  }
  if (ads.viewState(AdFormat::MediumRectangle) == AdViewState::Shown) {
    const AdView& view = *ads.view(AdFormat::MediumRectangle);
    addMediumRectangle(items, placed(view, AdOverlayLayout::kMediumRectangleSize),
                       AdOverlayLayout::kMediumRectangleSize);
  }
  if (ads.shown()) addFullScreen(items, ads);
  return items;
}

std::vector<UiItem> adOverlayOf(const Runtime& runtime) {
  const auto* ads = dynamic_cast<const LocalAdService*>(runtime.tryService<AdService>());
  return ads != nullptr ? adOverlay(*ads) : std::vector<UiItem>{};
}

}  // namespace engine::render
