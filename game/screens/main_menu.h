#pragma once
// The home screen ("MainMenu"). Each visit writes the first-run progress defaults; Play goes
// to the character screen through a loading screen; the rate and more-games buttons open the
// store; the back key, once the privacy panel has been answered, asks whether to quit.
//
// The back key acts when it is released, never while it is held, and only while
// GameConstants::policyPanelOn is set (PrivacyPolicy decides that). Every release opens the
// exit panel again and asks for another exit interstitial; only the panel's yes quits.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class MainMenu : public engine::Component {
 public:
  /// The click of every button.
  engine::Handle<engine::AudioSource> btnSound;
  /// Asks whether to quit.
  engine::ObjectHandle exitPanel;
  /// The loading screen shown on the way to the character screen.
  engine::ObjectHandle loading;

  void onStart() override;
  void onFrame() override;

  /// Play: the loading screen, the play-button interstitial after 1.5 s ("ad") and the
  /// character screen after 2.5 s ("levels"), in game time.
  void toCharacterSelection();
  void ad();
  void levels();
  /// Straight to the level screen, after the play-button interstitial.
  void toLevelSelection();
  /// Opens this game's store page; unlike the rate panel in play it does not silence it.
  void RateUs();
  void MoreApps();
  void toggleExitScreen(bool val);
  void YesExit();
  void NoResumePlay();

 private:
  void playClick();
};
