// The attack button: the animation flag, the button's pause and the attack volume's window.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_mixer.h"
#include "engine/ui/button.h"

#include <gtest/gtest.h>

namespace gameplay_tests {
namespace {

class Attack : public GameplayTest {};

TEST_F(Attack, EachDinosaurStrikesForFourTenthsOfASecondAtItsMomentAndTheButtonReturnsAfter2_5s) {
  for (int character = 1; character <= 5; ++character) {
    SCOPED_TRACE("dinosaur " + std::to_string(character));
    startLevel(1, 1, character);
    // The attack button sits under the HUD, which comes back when the dialog closes.
    closeDialog();
    frames(1);
    std::string model = "/Dinosaurs/dinosaur" + std::to_string(character) + "/Model";
    engine::Animator& animator = *at(model).getComponent<engine::Animator>();
    engine::SceneObject& volume = at(model + "/HitBox");
    engine::Button& button = *at("/HUD/attackBtn").getComponent<engine::Button>();
    auto& mixer = runtime().service<engine::AudioMixer>();
    // The runtime serves all five passes, so the roar is counted from this value and not from
    // zero.
    std::size_t roars = mixer.playCount("roar");

    ASSERT_TRUE(button.press());
    EXPECT_TRUE(animator.getBool("isAttack"));
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(mixer.playCount("roar"), roars + 1);
    EXPECT_FALSE(button.press());  // a second press while it waits does nothing

    // Frames of 1/60 s: dinosaurs 1 and 3 wind up for one second (60 frames) first.
    int strikeAt = character == 1 || character == 3 ? 60 : 0;
    // Stops one frame short of the strike: after 59 frames dinosaurs 1 and 3 must still have the
    // volume off. For the others no frame passes, as the press itself switches it on.
    frames(strikeAt == 0 ? 0 : strikeAt - 1);
    EXPECT_EQ(volume.activeSelf(), strikeAt == 0);
    frames(strikeAt == 0 ? 0 : 1);
    EXPECT_TRUE(volume.activeSelf());
    EXPECT_EQ(volume.tag(), "Hit");
    frames(23);
    EXPECT_TRUE(volume.activeSelf());
    frames(1);  // 0.4 s live
    EXPECT_FALSE(volume.activeSelf());
    EXPECT_FALSE(animator.getBool("isAttack"));

    // Brings the total to 149 frames since the press, one short of 2.5 s. With a wind-up that is
    // 60 + 24 + 65, without one 0 + 24 + 125.
    frames(150 - strikeAt - 24 - 1);
    EXPECT_FALSE(button.interactable);
    frames(1);  // 2.5 s after the press
    EXPECT_TRUE(button.interactable);
    // A call left pending would switch the attack volume on again after the strike is over.
    EXPECT_EQ(runtime().scheduler().pendingCalls(manager(), "attackCollidersOn"), 0u);
  }
}

TEST_F(Attack, WithoutAChosenDinosaurTheAttackIsAFaultAndTheButtonStaysUsable) {
  // Character 0 matches none of the five dinosaurs, so the loader's dinosaur handle stays empty.
  startLevel(1, 1, 0);
  engine::Button& button = *at("/HUD/attackBtn").getComponent<engine::Button>();
  // The press itself counts as accepted. The fault inside the bound operation shows up in the log,
  // and the button must not be left waiting for a pause that never began.
  EXPECT_TRUE(button.press());
  EXPECT_TRUE(button.interactable);
  EXPECT_TRUE(log.contains("AnimationLoader.dinosaur is empty", engine::LogLevel::Error));
}

}  // namespace
}  // namespace gameplay_tests
