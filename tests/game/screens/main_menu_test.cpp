// The main menu: first-run defaults, the privacy panel and the back key it gates, the exit
// panel, the loading screen to the character screen, and the store links.

#include "tests/game/screens/screens_fixture.h"

#include "engine/analytics/analytics_service.h"
#include "engine/input/input.h"
#include "engine/store/progress_store.h"
#include "engine/ui/image.h"
#include "game/screens/main_menu.h"
#include "game/screens/marketing.h"
#include "game/state/game_constants.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

namespace screens_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MainMenuTest : public ScreensTest {
 protected:
  MainMenu& menu() { return *scene().findComponent<MainMenu>(); }
  /// The main menu with the privacy policy already accepted in an earlier run.
  void openAccepted() {
    // The answer must be in the store before the scene loads, because the menu reads it at its
    // start to decide whether the panel shows.
    store().setInt("privacy", 1);
    open("MainMenu");
  }
};

TEST_F(MainMenuTest, FirstLaunchWritesBothProgressKeysWithoutFlushingThem) {
  // This test needs a store backed by a real file to tell a value in memory from one on disk. The
  // process id in the folder name keeps test runs going on at the same time apart, and the folder
  // is emptied first in case an earlier run left it behind.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("main_menu_test_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::openProgressStore(runtime(), dir);
  EXPECT_FALSE(store().hasKey("cityUnlockedLevels"));
  open("MainMenu");
  EXPECT_EQ(store().getInt("cityUnlockedLevels", 0), 1);
  EXPECT_EQ(store().getInt("jungleUnlockedLevels", 0), 1);
  {
    // A second store opened on the same file sees just what has been written out, while store()
    // above already answers 1 from memory. The inner block ends this reader before the folder is
    // removed.
    engine::ProgressStore onDisk(dir / engine::kProgressFileName);
    EXPECT_FALSE(onDisk.hasKey("cityUnlockedLevels")) << "the defaults wait for the next flush";
  }
  runtime().installService(std::make_unique<engine::ProgressStore>());  // the file's store flushes and goes
  // The folder goes last: the store replaced on the line above still has to write its file into
  // it.
  std::filesystem::remove_all(dir);
}

TEST_F(MainMenuTest, LaterVisitsKeepTheSavedProgress) {
  // Only the City key is set, which shows that each key gets its default separately: City keeps 5
  // while Jungle is filled in with 1.
  store().setInt("cityUnlockedLevels", 5);
  open("MainMenu");
  EXPECT_EQ(store().getInt("cityUnlockedLevels", 0), 5);
  EXPECT_EQ(store().getInt("jungleUnlockedLevels", 0), 1);
}

// One case of the privacy check at the opening of the menu. The two flags and the exit panel are
// all expected to be the opposite of panelUp.
struct PrivacyOnOpen {
  const char* stored;  // "privacy" as an earlier run left it; null for none
  bool panelUp;
};

class PrivacyOnOpenTest : public MainMenuTest, public ::testing::WithParamInterface<PrivacyOnOpen> {};

TEST_P(PrivacyOnOpenTest, OnlyAnAcceptedPolicyHidesThePanelAndMakesTheBackKeyLive) {
  // With null the key stays absent, as on a first launch. That is a different case from a stored
  // 0, though both must bring the panel up.
  if (GetParam().stored != nullptr) store().setInt("privacy", std::stoi(GetParam().stored));
  open("MainMenu");
  bool up = GetParam().panelUp;
  EXPECT_EQ(isOn("/Panels/privacyPanel"), up);
  // policyPanelOn runs opposite to the panel: it is true when the policy is accepted and the panel
  // is hidden, and it is what lets the back key work.
  EXPECT_EQ(GameConstants::policyPanelOn, !up);
  EXPECT_EQ(GameConstants::firstTimeAdCheck, !up) << "the services start on an answer";
  // The exit panel answers the release of the key, so the tap is given two frames to go down and
  // come up again.
  tapKey("Escape");
  frames(2);
  EXPECT_EQ(isOn("/Panels/exitPanel"), !up);
}

// Only a stored 1 counts as accepted. The values 2 and 0 guard against a test for "any value" or
// "not zero" creeping in.
INSTANTIATE_TEST_SUITE_P(StoredAnswers, PrivacyOnOpenTest,
                         ::testing::Values(PrivacyOnOpen{nullptr, true}, PrivacyOnOpen{"1", false},
                                           PrivacyOnOpen{"2", true}, PrivacyOnOpen{"0", true}));

TEST_F(MainMenuTest, AcceptingSavesTheAnswerAndStartsTheServicesOncePerRun) {
  open("MainMenu");
  click("/Panels/privacyPanel/Card/acceptButton");
  EXPECT_FALSE(isOn("/Panels/privacyPanel"));
  EXPECT_TRUE(GameConstants::policyPanelOn);
  EXPECT_EQ(store().getInt("privacy", 0), 1);
  // Opening the menu again finds the stored 1 and goes through the accept again, so the SDK line
  // appears twice. The analytics event is still sent once, as firstTimeAdCheck outlives the scene.
  open("MainMenu");  // back again in the same run: the start repeats the accept
  EXPECT_THAT(placements(), ElementsAre("ad placement: initializeSDK true", "ad placement: initializeSDK true"));
  EXPECT_THAT(runtime().service<engine::AnalyticsService>().eventsThisRun(), ElementsAre("initialize"));
  EXPECT_TRUE(GameConstants::firstTimeAdCheck);
}

TEST_F(MainMenuTest, DecliningSavesNothingAndLeavesTheBackKeyDead) {
  open("MainMenu");
  click("/Panels/privacyPanel/Card/declineButton");
  EXPECT_FALSE(isOn("/Panels/privacyPanel"));
  EXPECT_FALSE(store().hasKey("privacy"));
  // Declining still starts the ad SDK, but with false, and then asks for the banner. Since no
  // answer is stored, the next launch will show the panel again.
  EXPECT_THAT(placements(), ElementsAre("ad placement: initializeSDK false", "ad placement: showBanner"));
  tapKey("Escape");
  frames(2);
  EXPECT_FALSE(isOn("/Panels/exitPanel"));
}

TEST_F(MainMenuTest, ReadingThePolicyLeavesThePanelUpAndChangesNothing) {
  open("MainMenu");
  click("/Panels/privacyPanel/Card/readButton");
  EXPECT_THAT(openedAddresses(), ElementsAre("https://kestrune.example.com/privacy-policy"));
  EXPECT_TRUE(isOn("/Panels/privacyPanel"));
  EXPECT_FALSE(GameConstants::policyPanelOn);
  // No placement yet: the ad services wait for accept or decline, and reading the policy is
  // neither.
  EXPECT_THAT(placements(), IsEmpty());
}

TEST_F(MainMenuTest, ThePrivacyButtonBringsThePanelBackAndKillsTheBackKey) {
  openAccepted();
  click("/Menu/Privacy");
  EXPECT_TRUE(isOn("/Panels/privacyPanel"));
  EXPECT_FALSE(GameConstants::policyPanelOn);
}

TEST_F(MainMenuTest, TheExitPanelOpensWhenTheBackKeyIsReleasedNotWhileItIsHeld) {
  openAccepted();
  auto& input = runtime().service<engine::Input>();
  input.press("Escape");
  // Ten frames with the key down prove that holding it is not enough, however long the press
  // lasts.
  frames(10);
  EXPECT_FALSE(isOn("/Panels/exitPanel"));
  input.release("Escape");
  frames(1);
  EXPECT_TRUE(isOn("/Panels/exitPanel"));
  EXPECT_EQ(placements().back(), "ad placement: showExitInterstitial");

  click("/Panels/exitPanel/Card/noButton");
  EXPECT_FALSE(isOn("/Panels/exitPanel"));
  tapKey("Escape");
  frames(2);
  EXPECT_TRUE(isOn("/Panels/exitPanel")) << "every release opens it again";
  // placements() builds a new vector on each call, so the begin and end given to std::count must
  // come from one saved copy.
  std::vector<std::string> asked = placements();
  // Two openings by the back key, two requests: the interstitial is asked for on each release, not
  // once per visit.
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "ad placement: showExitInterstitial"), 2);
  EXPECT_FALSE(runtime().quitRequested());
  click("/Panels/exitPanel/Card/yesButton");
  frames(1);
  EXPECT_TRUE(runtime().quitRequested());
}

TEST_F(MainMenuTest, PlayShowsTheLoadingScreenAndChangesScreenAfterTwoAndAHalfSeconds) {
  openAccepted();
  click("/Menu/Play");
  EXPECT_TRUE(isOn("/Loading/loading"));
  // The waits reach 1.45, 1.55, 2.45 and 2.55 s after the press, so both the interstitial at 1.5 s
  // and the scene change at 2.5 s are caught within a tenth of a second.
  seconds(1.45);
  // The last placement is still the one made when the menu opened with the policy accepted.
  EXPECT_EQ(placements().back(), "ad placement: initializeSDK true") << "no interstitial before 1.5 s";
  seconds(0.1);
  EXPECT_EQ(placements().back(), "ad placement: showPlayButtonInterstitial");
  seconds(0.9);
  EXPECT_EQ(scene().name(), "MainMenu") << "not before 2.5 s";
  seconds(0.1);
  EXPECT_EQ(scene().name(), "CharacterSelection");
}

TEST_F(MainMenuTest, TheLevelsButtonAsksForTheInterstitialAndLoadsTheLevelScreenAtOnce) {
  openAccepted();
  click("/Menu/Levels");
  // No frames are run after the click, so the scene must have changed within the press itself,
  // unlike Play with its loading screen.
  EXPECT_EQ(scene().name(), "LevelSelection");
  EXPECT_EQ(placements().back(), "ad placement: showPlayButtonInterstitial");
}

TEST_F(MainMenuTest, StoreButtonsOpenTheirPagesAndTheRateButtonSilencesNothing) {
  openAccepted();
  click("/Menu/RateUs");
  click("/Menu/MoreApps");
  click("/Menu/Promotions/Promo2");
  EXPECT_THAT(openedAddresses(),
              ElementsAre("https://store.example.com/store/apps/details?id=com.kestrune.play",
                          "https://store.example.com/store/apps/developer?id=Kestrune",
                          "https://store.example.com/store/apps/details?id=com.kestrune.mammothrun"));
  EXPECT_FALSE(store().hasKey("rateUs"));
}

TEST_F(MainMenuTest, EveryPromotionButtonGetsItsPicture) {
  open("MainMenu");
  Marketing& promotions = *scene().findComponent<Marketing>();
  promotions.icons = {"shark", "mammoth", "robot"};
  // The scene's own start has already handed out its pictures, so it is called again by hand after
  // the list is replaced. Promo3 takes the third entry, index 2.
  promotions.onStart();
  EXPECT_EQ(at("/Menu/Promotions/Promo3").getComponent<engine::Image>()->picture, "robot");
  EXPECT_TRUE(log.contains("asdf"));
}

TEST_F(MainMenuTest, TheQuitButtonOpensTheExitPanelToo) {
  openAccepted();
  // Quit only opens the panel; leaving the game still takes the yes button there.
  click("/Menu/Quit");
  EXPECT_TRUE(isOn("/Panels/exitPanel"));
}

TEST_F(MainMenuTest, APromotionOutsideOneToThreeOnlyWritesItsLogLine) {
  openAccepted();
  // 4 is the first number past the last promotion, so it falls through to the default branch,
  // which opens no page.
  scene().findComponent<Marketing>()->marketingLink(4);
  EXPECT_TRUE(log.contains("MarketingLink Default"));
  EXPECT_THAT(openedAddresses(), IsEmpty());
}

}  // namespace
}  // namespace screens_tests
