/*
 * Start launches the intro slides, and from then on `btnPress` links the back key to the buttons:
 * holding the key sets it and opens the dialog, btnNo clears it and closes the dialog, and btnPlay
 * and btnFun test it before acting. All motion goes through the scene's Tweens system, on objects
 * looked up by name at the moment of use.
 */
#include "game/screens/main_menu_efftecs.h"

#include "engine/app_services/settings.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/fault.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "game/screens/screen_calls.h"

RAMPAGE_COMPONENT(MainMenuEfftecs) {
  d.field("btnPress", &MainMenuEfftecs::btnPress);
  d.operation("btnPlay", &MainMenuEfftecs::btnPlay);
  d.operation("btnFun", &MainMenuEfftecs::btnFun);
  d.operation("btnYes", &MainMenuEfftecs::btnYes);
  d.operation("btnNo", &MainMenuEfftecs::btnNo);
}

namespace {

constexpr float kIntroSeconds = 1.5f;
constexpr float kDialogSeconds = 0.5f;
constexpr float kDialogOpenHeight = 0.0f;
constexpr float kDialogClosedHeight = -6.0f;
constexpr float kButtonsRestX = -2.53f;
constexpr float kLogoTurnDegrees = 1080.0f;  // three full turns
const char* const kLevelScreen = "levelselection";
const char* const kPublisherPageSetting = "publisherStorePage";

// Moves or turns along one axis to `target`, in local terms, so the values are relative to the
// object's parent.
engine::TweenArgs intro(const char* axis, float target, const char* ease) {
  return {{axis, target}, {"time", kIntroSeconds}, {"delay", 0.0f}, {"islocal", true}, {"easetype", ease}};
}

engine::TweenArgs dialogTo(float height) {
  return {{"y", height}, {"time", kDialogSeconds}, {"delay", 0.0f}, {"islocal", true}, {"easetype", "linear"}};
}

}  // namespace

// A missing object raises a fault that gives the name, so callers can use the reference without a
// null test. Renaming one of these objects in the scene breaks the lookup.
engine::SceneObject& MainMenuEfftecs::named(const char* name) {
  engine::SceneObject* found = scene().find(name);
  if (found == nullptr) engine::throwFault("the menu has no object named \"{}\"", name);
  return *found;
}

void MainMenuEfftecs::onStart() {
  runtime().clock().setTimeScale(1.0f);
  // Lifts a pause of the sound that an earlier scene may have left on, as the line above does for
  // the clock.
  runtime().service<engine::AudioMixer>().setPaused(false);
  auto& tweens = scene().system<engine::Tweens>();
  tweens.tweenPosition(named("logo"), intro("x", 0.0f, "linear"));
  // Runs beside the slide above and for the same 1.5 s, which makes 720 degrees per second.
  tweens.tweenRotation(named("logo"), intro("z", kLogoTurnDegrees, "linear"));
  tweens.tweenPosition(named("Play"), intro("x", kButtonsRestX, "easeOutBounce"));
  tweens.tweenPosition(named("RateUs"), intro("x", kButtonsRestX, "easeOutElastic"));
}

void MainMenuEfftecs::onFrame() {
  game::keepLandscape(runtime());
  if (runtime().service<engine::Input>().isHeld("Escape")) {
    // Started again every frame the key is down: the dialog keeps sliding from where it is.
    scene().system<engine::Tweens>().tweenPosition(named("Dialog"), dialogTo(kDialogOpenHeight));
    // Set as soon as the key is down, so the buttons are blocked while the dialog is still sliding
    // up.
    btnPress = true;
  }
}

void MainMenuEfftecs::btnPlay() {
  if (!btnPress) runtime().loadScene(kLevelScreen);
}

void MainMenuEfftecs::btnFun() {
  if (btnPress) return;
  game::openAddress(runtime(), runtime().service<engine::Settings>().getString(kPublisherPageSetting));
}

void MainMenuEfftecs::btnYes() { game::quitGame(runtime()); }

void MainMenuEfftecs::btnNo() {
  // Cleared before the slide ends, so the buttons work again during its 0.5 s. If the back key is
  // still held, the next frame sets the flag and opens the dialog again.
  btnPress = false;
  scene().system<engine::Tweens>().tweenPosition(named("Dialog"), dialogTo(kDialogClosedHeight));
}
