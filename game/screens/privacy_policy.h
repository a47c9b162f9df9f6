#pragma once
// The privacy panel of the main menu. Until the player has accepted the privacy policy the
// panel is up when the main menu opens, and the menu's back key is dead
// (GameConstants::policyPanelOn false). Accepting is saved under "privacy" = 1, so later
// launches skip the panel; declining saves nothing, so the panel comes back next launch.
// Either answer starts the ad and analytics services, which happens once per run of the game.
//
// Declining hides the panel without making the back key live; it stays dead on this visit
// until the panel is accepted or closed with togglePrivacyPanel(false).

#include "engine/core/component.h"

#include <string>

class PrivacyPolicy : public engine::Component {
 public:
  /// The policy text with its accept, decline and read buttons; up when the scene opens.
  engine::ObjectHandle privacyPanel;
  /// The policy page; when the scene leaves it empty, the setting "privacyPolicyPage".
  std::string privacyLink;

  void onCreate() override;
  void onStart() override;

  void acceptPolicy();
  void declinePolicy();
  /// True brings the panel up and kills the back key; false hides it and makes the key live.
  void togglePrivacyPanel(bool val);
  void showBanner();
  /// Opens the policy page; the panel stays up and nothing changes.
  void visitWebsite();
};
