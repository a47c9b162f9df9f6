#include "game/services/orvel_ad_handler.h"

#include "engine/core/log.h"

void OrvelAdHandler::showBanner() { engine::logInfo("OrvelAdHandler.showBanner"); }
void OrvelAdHandler::showSuccessInterstitial() { engine::logInfo("OrvelAdHandler.showSuccessInterstitial"); }
void OrvelAdHandler::showFailureInterstitial() { engine::logInfo("OrvelAdHandler.showFailureInterstitial"); }
void OrvelAdHandler::showPauseInterstitial() { engine::logInfo("OrvelAdHandler.showPauseInterstitial"); }
