#include "game/services/orvel_ad_handler.h"

#include "engine/core/log.h"
#include "game/state/game_constants.h"

void OrvelAdHandler::initializeSDK(bool consent) {
  if (GameConstants::firstTimeAdCheck) return;
  GameConstants::firstTimeAdCheck = true;
  engine::logInfo("OrvelAdHandler.initializeSDK {}", consent);
}

void OrvelAdHandler::showPlayButtonInterstitial() { engine::logInfo("OrvelAdHandler.showPlayButtonInterstitial"); }
void OrvelAdHandler::showExitInterstitial() { engine::logInfo("OrvelAdHandler.showExitInterstitial"); }
void OrvelAdHandler::showBanner() { engine::logInfo("OrvelAdHandler.showBanner"); }
void OrvelAdHandler::showSuccessInterstitial() { engine::logInfo("OrvelAdHandler.showSuccessInterstitial"); }
void OrvelAdHandler::showFailureInterstitial() { engine::logInfo("OrvelAdHandler.showFailureInterstitial"); }
void OrvelAdHandler::showPauseInterstitial() { engine::logInfo("OrvelAdHandler.showPauseInterstitial"); }
