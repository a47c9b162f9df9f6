/*
 * The saved answer is read once at start, and an earlier acceptance runs through the same
 * acceptPolicy as the button, so both cases start the services and set the flag in one place. The
 * panel and GameConstants::policyPanelOn usually move in opposite directions: the flag is true
 * when the panel has been put away. Declining is the exception and leaves the flag alone.
 */
#include "game/screens/privacy_policy.h"

#include "engine/app_services/settings.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/store/progress_store.h"
#include "game/screens/screen_calls.h"
#include "game/services/orvel_ad_handler.h"
#include "game/state/game_constants.h"

RAMPAGE_COMPONENT(PrivacyPolicy) {
  d.field("privacyPanel", &PrivacyPolicy::privacyPanel);
  d.field("privacyLink", &PrivacyPolicy::privacyLink);
  d.operation("acceptPolicy", &PrivacyPolicy::acceptPolicy);
  d.operation("declinePolicy", &PrivacyPolicy::declinePolicy);
  d.operation("togglePrivacyPanel", &PrivacyPolicy::togglePrivacyPanel);
  d.operation("showBanner", &PrivacyPolicy::showBanner);
  d.operation("visitWebsite", &PrivacyPolicy::visitWebsite);
}

namespace {
constexpr int kAccepted = 1;
const char* const kPolicyPageSetting = "privacyPolicyPage";
}  // namespace

void PrivacyPolicy::onCreate() {
  // An address set in the scene wins over the setting.
  if (privacyLink.empty()) privacyLink = runtime().service<engine::Settings>().getString(kPolicyPageSetting);
}

void PrivacyPolicy::onStart() {
  // Any value other than 1 ("privacy" 2, say) is no acceptance: the panel stays up.
  if (runtime().service<engine::ProgressStore>().getInt(GameConstants::privacy, 0) != kAccepted) return;
  privacyPanel->setActive(false);
  GameConstants::policyPanelOn = true;
  // Starts the services for a returning player; it also stores the 1 again, which changes nothing.
  acceptPolicy();
}

void PrivacyPolicy::acceptPolicy() {
  OrvelAdHandler::initializeSDK(true);
  privacyPanel->setActive(false);
  GameConstants::policyPanelOn = true;
  auto& store = runtime().service<engine::ProgressStore>();
  store.setInt(GameConstants::privacy, kAccepted);
  // Flushed at once, so the answer does not depend on a later save.
  store.flush();
}

void PrivacyPolicy::declinePolicy() {
  privacyPanel->setActive(false);
  OrvelAdHandler::initializeSDK(false);
  // The banner is requested after the services have been started by the line above.
  OrvelAdHandler::showBanner();
}

void PrivacyPolicy::togglePrivacyPanel(bool val) {
  privacyPanel->setActive(val);
  // The flag is the reverse of `val`: showing the panel with true sets it to false.
  GameConstants::policyPanelOn = !val;
}

void PrivacyPolicy::showBanner() { OrvelAdHandler::showBanner(); }

void PrivacyPolicy::visitWebsite() { game::openAddress(runtime(), privacyLink); }
