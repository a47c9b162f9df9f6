/*
 * At start the pictures are handed out to the buttons by position, and a press later turns its
 * number into a store address. Buttons and pictures are matched from 0, while marketingLink takes
 * numbers from 1.
 */
#include "game/screens/marketing.h"

#include "engine/app_services/settings.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/image.h"
#include "game/screens/screen_calls.h"
#include "game/state/store_links.h"

RAMPAGE_COMPONENT(Marketing) {
  d.field("buttons", &Marketing::buttons);
  d.field("icons", &Marketing::icons);
  d.field("links", &Marketing::links);
  d.operation("marketingLink", &Marketing::marketingLink);
}

namespace {
constexpr int kPromotedApps = 3;
}  // namespace

void Marketing::onStart() {
  engine::logInfo("asdf");
  // The pictures set the count: each needs a button at the same index, and buttons beyond the last
  // picture keep their own image.
  for (std::size_t k = 0; k < icons.size(); ++k) {
    engine::logInfo("{}", k);
    engine::Button& button = *engine::elementAt(buttons, static_cast<long>(k), "Marketing.buttons");
    auto* image = button.object().getComponent<engine::Image>();
    if (image == nullptr) engine::throwFault("the promotion button {} has no Image", button.object().path());
    image->picture = icons[k];
  }
}

void Marketing::marketingLink(int val) {
  // Tested before the list is touched, so 0 or 4 never becomes an index.
  if (val < 1 || val > kPromotedApps) {
    engine::logInfo("MarketingLink Default");
    return;
  }
  // App 1 is element 0. The address is the prefix with this identifier directly behind it, so the
  // prefix must already end where the identifier begins.
  const std::string& app = engine::elementAt(links, val - 1, "Marketing.links");
  std::string prefix = runtime().service<engine::Settings>().getString(game::kStoreDetailsPagePrefixSetting);
  game::openAddress(runtime(), prefix + app);
}
