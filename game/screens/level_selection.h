#pragma once
// The level screen ("LevelSelection"): seven level buttons of the active mode, the locked
// ones under a lock icon, and the loading screen into play. A level n of the mode is
// unlocked when the mode's saved progress is at least n; the progress is read from the store
// for every icon and every test, with 1 for a missing key.
//
// Picking an unlocked level stores it as GameConstants::activeLevel and starts the loading
// screen (LoadScreen): "GamePlay" starts building in the background at once, its progress
// filling the bar; the play-button interstitial comes after 1.5 s ("ad"); after 2.5 s
// ("game") loadedScreen lets the level replace the screen as soon as it is built, once the
// bar has shown full for a frame. Both delays are game time, so the screen is up at least
// 2.5 s however quick the load is. A locked level shows the locked panel and starts nothing.
//
// The two lock tests return true when the level may be played. They treat `selectBtn`
// differently, as they always have: both hide it for a locked level, but only the Jungle
// test shows it again for an unlocked one.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/ui/slider.h"

#include <memory>
#include <vector>

class LevelSelection : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> btnSound;
  /// The loading screen, shown over the level screen.
  engine::ObjectHandle loading;
  /// One lock icon per level button; element i belongs to level i + 1.
  std::vector<engine::ObjectHandle> locks;
  engine::ObjectHandle selectBtn;
  /// Tells the player the level is locked.
  engine::ObjectHandle levelLockedPanel;
  /// The loading screen's progress bar, 0 to 1.
  engine::Handle<engine::Slider> loadslider;
  /// The load of the gameplay scene in progress, once the loading screen has started it.
  std::shared_ptr<engine::SceneLoad> async;

  void onStart() override;
  void onFrame() override;

  void checkLevelsAreLocked();
  void jungleCheckLevelsAreLocked();
  /// Level button `num` (1-7): the lock test of the active mode, then the loading screen.
  void selectLevel(int num);
  bool checkIfLocked(int leveltoCheck);
  bool checkIfJungleLocked(int leveltoCheck);
  void toggleLockPanel(bool val);
  void LoadScreen();
  void ad();
  void game();
  /// Straight into play behind the loading screen, without its delays or the interstitial.
  void toGamePlay();
  void toModeSelection();
  void toVehicleSelection();
  void toMainMenu();

 private:
  void hideUnlockedLocks(int mode);
  /// Starts building "GamePlay", held back from replacing this screen; once per load.
  void beginLoad();
  engine::Routine loadedScreen();

  bool barFull_ = false;
};
