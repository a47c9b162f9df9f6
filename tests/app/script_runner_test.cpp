/*
 * Runs short scripts against the small test scenes and checks the exit code, the message and the
 * state the game is left in. A script is parsed whole before its first line runs; 0 means it
 * passed, 1 that an expectation was not met, and 2 that a line could not be read or carried out.
 * Runs within one test share a runtime, so a later script may rely on the scene and values an
 * earlier one left. Several tests also look past the script, at the probe, the services or the
 * log, to confirm what its own queries reported.
 */
#include "tests/app/script_fixture.h"

#include "engine/app_services/app_services.h"
#include "engine/app_services/settings.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "engine/store/progress_store.h"
#include "engine/ui/text.h"

#include <gmock/gmock.h>

namespace app_tests {
namespace {

using testing::HasSubstr;

TEST_F(ScriptTest, PassingScriptRunsEveryLineAndExitsZero) {
  auto outcome = run(R"(# the arena, end to end
load Arena
expect scene == Arena
call ScriptProbe add 2
expect ScriptProbe.count == 2
expect ScriptProbe@/World/Crate.count == 0
call ScriptProbe rename "big rex"   # quoted text keeps its space
expect ScriptProbe.label == "big rex"
expect ScriptProbe.speed == 1.5
expect text /HUD/carScore == "0 / 3"
expect text HUD contains "/ 3"
expect active /World/Hidden == false
expect active Crate == true
expect log contains "probe count is 2"
key Space press
setting internet offline
print scene
frames 3
expect frame >= 3
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(out.str(), "test.script:17: scene = \"Arena\"\n");
  // The script presses Space without releasing it, so the key must still be held after the three
  // frames that follow.
  EXPECT_TRUE(runtime().service<engine::Input>().isHeld("Space"));
  EXPECT_EQ(runtime().service<engine::Settings>().getString("internet"), "offline");
}

TEST_F(ScriptTest, FailingExpectStopsWithFileLineExpectedAndGot) {
  auto outcome = run("load Arena\n\nexpect ScriptProbe.count == 5\ncall ScriptProbe add 1\n");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.message, "test.script:3: expected ScriptProbe.count == 5, got 0");
  EXPECT_EQ(manager().count, 0) << "lines after the failure must not run";

  // No load line is needed here: Arena is still loaded from the run above.
  outcome = run("expect text /HUD/carScore == \"1 / 3\"");
  EXPECT_EQ(outcome.message, "test.script:1: expected text /HUD/carScore == \"1 / 3\", got \"0 / 3\"");
  // A missing key compares equal to absent, so != fails, and the message shows the missing value
  // as "absent" too.
  outcome = run("expect store.rateUs != absent");
  EXPECT_EQ(outcome.message, "test.script:1: expected store.rateUs != absent, got absent");
}

TEST_F(ScriptTest, BadLinesExitTwoSayingWhich) {
  struct Case {
    // An owning string, because one of the cases is put together at run time from 300 opening
    // brackets.
    std::string line;
    const char* message;
    // Arena unless a case needs a scene that lacks something, as the Text case does: Arena has a
    // Text, Other has none.
    const char* scene = "Arena";
  };
  // The first group fails while the script is being read, the second when the line meets the
  // loaded scene. Both must give exit code 2 and the same file and line prefix.
  const Case cases[] = {
      // lines that do not parse
      {"jump 3", "unknown command \"jump\" (commands are axis, call, click"},
      {"wait", "wait takes 1 argument(s), got 0: write wait SECONDS"},
      {"wait soon", "wait must be a number of seconds, 0 or more, not \"soon\""},
      {"frames -1", "frames must be a whole number, 0 or more, not \"-1\""},
      {"print \"open", "a quoted text is not closed"},
      {"key Esc tap", "no key named \"Esc\""},
      {"key Space hold", "key's action must be one of press|release|tap, not \"hold\""},
      {"pointer hold", "pointer's action must be one of press|release|tap, not \"hold\""},
      {"store rateUs lots", "store's value must be a whole number, not \"lots\""},
      {"state nothing 3", "GameConstants has no field \"nothing\" (fields: activeLevel, rateUsCount,"},
      {"expect scene = Arena", "expect needs a comparison"},
      {"expect scene == Arena now", "expect takes one value after =="},
      {"expect colour == red", "\"colour\" is no query"},
      {"call Nobody run", "no component type \"Nobody\""},
      {"call ScriptProbe fly", "ScriptProbe has no operation \"fly\" (operations: add(int), bump()"},
      {"call ScriptProbe add many", "ScriptProbe.add(int): argument 1: expected an integer, got a text (\"many\")"},
      {"call ScriptProbe add 1 2", "ScriptProbe.add(int) takes 1 argument(s), got 2"},
      {"move Crate to 1 2", "a position needs three numbers: X Y Z"},
      {"move Crate onto Twin", "write move OBJECT to OBJECT|X Y Z"},
      {"expect Nobody.count == 1", "no component type \"Nobody\""},
      {"set ScriptProbe 3", "write set COMPONENT[@OBJECT].FIELD VALUE, not \"ScriptProbe\""},
      {"set ScriptProbe.count", "set takes 2 argument(s), got 1"},
      {"set ScriptProbe.wings 3", "ScriptProbe has no field \"wings\""},
      {"set ScriptProbe.partner.count 3",
       "set writes one field of one component: \"ScriptProbe.partner.count\" is a chain"},
      {"set ScriptProbe.count many", "ScriptProbe.count: expected an integer, got a text (\"many\")"},
      {"set ScriptProbe.enabled maybe", "ScriptProbe.enabled: expected true or false, got a text (\"maybe\")"},
      {"set ScriptProbe.targets oops", "ScriptProbe.targets takes a object[] value written as JSON: the value: "},
      {"set ScriptProbe.targets \"" + std::string(300, '[') + "\"",
       "ScriptProbe.targets takes a object[] value written as JSON: the value: "},
      // lines that name what is not there
      {"load Nowhere", "no scene named \"Nowhere\" (scenes: Arena, Other)"},
      {"click Ghost", "no object named \"Ghost\" in scene \"Arena\""},
      {"click Twin", "2 objects are named \"Twin\" in scene \"Arena\"; use a path such as \"/Twin\""},
      {"click /World/Nothing", "no object at \"/World/Nothing\" in scene \"Arena\""},
      {"click /World/Crate", "object /World/Crate has no Button"},
      {"state activeLevel \"three\"", "GameConstants.activeLevel: expected an integer, got a text (\"three\")"},
      {"call ScriptProbe@/HUD add 1", "object /HUD has no ScriptProbe component"},
      {"call Text setText hi", "no Text component in scene \"Other\"", "Other"},
      {"expect ScriptProbe.wings == 1", "ScriptProbe has no field \"wings\" (fields: count, speed, label"},
      {"expect ScriptProbe.count.more == 1", "ScriptProbe.count is a int value, not an object or component"},
      {"expect ScriptProbe.targets.5 == x", "ScriptProbe.targets has no entry 5 (it has 2)"},
      {"expect text /World/Crate == x", "no text element on or under /World/Crate"},
      {"expect animator /HUD/carScore == x", "no Animator on or under /HUD/carScore"},
      {"set ScriptProbe@/HUD.count 1", "object /HUD has no ScriptProbe component"},
      {"set ScriptProbe.target /World/Nothing", "ScriptProbe.target on /Managers: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Loading afresh gives every case its own scene, so nothing a previous case did to objects can
    // affect the next.
    runtime().loadScene(c.scene);
    auto outcome = run(std::string("frames 1\n") + c.line + "\n");
    EXPECT_EQ(outcome.exitCode, 2);
    // The prefix is joined to the expected text before the search, so the message must start
    // directly after the line number.
    EXPECT_THAT(outcome.message, HasSubstr(std::string("test.script:2: ") + c.message));
  }
}

TEST_F(ScriptTest, AScriptThatDoesNotParseChangesNothingAndNamesEveryBadLine) {
  auto outcome = run("load Arena\ncall ScriptProbe add 1\nfly away\nwait never\n");
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_THAT(outcome.message, HasSubstr("test.script:3: unknown command \"fly\""));
  // The leading line break checks that the second fault starts a line of its own in the same
  // message.
  EXPECT_THAT(outcome.message, HasSubstr("\ntest.script:4: wait must be a number"));
  EXPECT_EQ(scene().name(), "") << "no line may run before the whole script is read";
}

TEST_F(ScriptTest, WaitAdvancesFramesEvenWhenTheGameIsPaused) {
  // Waiting is counted in frames, 60 to the second: 1 second ends at frame 60 and another 0.5 at
  // frame 90. Measured in game time, the wait would never end, because the pause holds time at 0.
  auto outcome = run(R"(load Arena
call ScriptProbe pause
wait 1
expect frame == 60
expect time == 0
wait 0.5
expect frame == 90
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
}

TEST_F(ScriptTest, StoreAndStateRoundTrip) {
  // A value of "-" removes the key, so rateUs goes from 1 to absent while cityUnlockedLevels keeps
  // its 4. The field's type decides how a bare word is taken: 4 becomes an integer in activeLevel,
  // but 12 stays text in packageName.
  auto outcome = run(R"(store rateUs 1
expect store.rateUs == 1
store cityUnlockedLevels 4
store rateUs -
expect store.rateUs == absent
state activeLevel 4
expect state.activeLevel == 4
state packageName 12
expect state.packageName == "12"
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  auto& store = runtime().service<engine::ProgressStore>();
  // Asking the store itself tells a removed key from one that was merely set to 0.
  EXPECT_FALSE(store.hasKey("rateUs"));
  EXPECT_EQ(store.getInt("cityUnlockedLevels", 0), 4);
  EXPECT_EQ(GameConstants::activeLevel, 4);
  EXPECT_EQ(GameConstants::packageName, "12") << "a bare word given to a text field is text";
}

TEST_F(ScriptTest, FieldChainsReachObjectsWhateverTheirNames) {
  // A chain can start from a component, step through a handle or a list index, and go from an
  // object to one of its components by type name. Here partner is the crate's probe and target the
  // crate itself, so adding 3 through partner is seen through target.ScriptProbe.count. Moving
  // target puts the crate at 1 2.5 -3, and moving Managers to targets.0, the crate again, copies
  // that position.
  auto outcome = run(R"(load Arena
expect ScriptProbe.partner == /World/Crate
expect ScriptProbe.partner.count == 0
call ScriptProbe@ScriptProbe.partner add 3
expect ScriptProbe@/World/Crate.count == 3
expect ScriptProbe.targets.1 == /HUD
expect ScriptProbe.target.ScriptProbe.count == 3
move ScriptProbe.target to 1 2.5 -3
expect position /World/Crate == "1 2.5 -3"
move Managers to ScriptProbe.targets.0
expect position Managers == "1 2.5 -3"
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  // Read through the handle in C++, the count confirms that the chain reached the crate's probe
  // and not the manager's.
  EXPECT_EQ(manager().partner->count, 3);
}

TEST_F(ScriptTest, FieldChainsReadAComponentsSwitchAndNamedValues) {
  // The probe registers no field called "enabled", yet every component's switch can be read under
  // that name. The crate's renderer was switched off when the scene was built, hence false.
  auto outcome = run(R"(load Arena
expect ScriptProbe.enabled == true
expect ShapeRenderer@/World/Crate.enabled == false
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  // A renderer's material copies: a texture's offset, by property name, then by axis.
  outcome = run(R"(load Arena
expect ShapeRenderer.materials.0.textureOffsets._MainTex.1 == 0.5
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  // A property name that was never set is an error with exit code 2 rather than a zero, unlike an
  // animator's boolean, which reads false.
  outcome = run("load Arena\nexpect ShapeRenderer.materials.0.textureOffsets._BumpMap == 0\n");
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_THAT(outcome.message, HasSubstr("has no member \"_BumpMap\""));
}

TEST_F(ScriptTest, TurnSetsAndRotationReadsEulerDegreesFromZeroTo360AndScaleReadsTheOwnScale) {
  // Angles are reported from 0 up to 360, so -10 reads as 350. Turning the parent by 90 leaves the
  // crate's local 350 alone, while its world angle becomes 90 + 350 = 440, which reads as 80. The
  // last turn gives 30 0 120 in world terms although the parent is still turned, so turn sets the
  // world rotation, not the local one.
  auto outcome = run(R"(load Arena
expect rotation /World/Crate == "0 0 0"
turn /World/Crate to 0 -10 0
expect rotation /World/Crate == "0 350 0"
turn /World to 0 90 0
expect localRotation /World/Crate == "0 350 0"
expect rotation /World/Crate == "0 80 0"
turn Managers to /World/Crate
expect rotation Managers == "0 80 0"
turn /World/Crate to 30 0 120
expect rotation /World/Crate == "30 0 120"
expect scale /World/Crate == "1 1 1"
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  // Two numbers are neither three angles nor the name of an object to copy from.
  outcome = run("load Arena\nturn Managers to 1 2\n");
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_THAT(outcome.message, HasSubstr("a rotation needs three angles"));
}

TEST_F(ScriptTest, AnAnimatorsBooleansReadByNameAndOneNeverSetReadsFalse) {
  auto outcome = run(R"(load Arena
expect Animator.parameters.isRun == true
expect ScriptProbe.target.Animator.parameters.isRun == true
expect Animator@/World/Crate.parameters.goUp == false
expect Animator.parameters.isRun.more == true
)");
  EXPECT_EQ(outcome.exitCode, 2) << outcome.message;
  EXPECT_THAT(outcome.message,
              HasSubstr("test.script:5: Animator.parameters.isRun is a bool value, not an object or component"));
}

TEST_F(ScriptTest, ExistsSaysWhetherTheSceneHoldsAnObject) {
  // A missing object gives false instead of ending the script, and "Twin" gives true although two
  // objects bear that name; a click on either name would be an error.
  auto outcome = run(R"(load Arena
expect exists /World/Crate == true
expect exists Crate == true
expect exists Twin == true
expect exists Ghost == false
expect exists /World/Ghost == false
expect exists ScriptProbe.target == true
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
}

TEST_F(ScriptTest, SetWritesAFieldAsTheSceneFileWould) {
  // Values are converted to the type of the field: "HUD" becomes an object handle, the quoted JSON
  // array a list of handles, and absent clears a handle. The order counts: partner is first
  // pointed at the manager's own probe, so ScriptProbe.partner.enabled then reads the manager's
  // switch, and that must happen before the switch is turned off.
  auto outcome = run(R"(load Arena
set ScriptProbe.count 4
set ScriptProbe@/World/Crate.speed 0.25
set ScriptProbe.label 12            # a bare word given to a text field is text
set ScriptProbe.target HUD
set ScriptProbe.partner ScriptProbe@/Managers
set ScriptProbe.targets "[\"/Twin\", \"/HUD\"]"
expect ScriptProbe.count == 4
expect ScriptProbe@/World/Crate.speed == 0.25
expect ScriptProbe.label == "12"
expect ScriptProbe.target == /HUD
expect ScriptProbe.partner == /Managers
expect ScriptProbe.targets.1 == /HUD
set ScriptProbe@/World/Crate.target absent
expect ScriptProbe@/World/Crate.target == absent
expect ScriptProbe.partner.enabled == true
set ScriptProbe.enabled false
expect ScriptProbe@/Managers.enabled == false
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  EXPECT_EQ(manager().label, "12");
  // The handle must lead back to the very probe that holds it, not to another one of the same
  // type.
  EXPECT_EQ(manager().partner.get(), &manager());
}

TEST_F(ScriptTest, TextsAnimatorFlagsAndTheDeviceQueriesReadWhatTheScreenDoesNotShow) {
  runtime().loadScene("Arena");
  // This text is added to the loaded scene by hand, so the script below has no load line: loading
  // Arena again would build a HUD without it.
  auto& label = scene().find("/HUD")->addComponent<engine::Text>();
  label.text = "Cars";
  // The HUD's own text comes before its child's, and comparing with == joins them by a space:
  // "Cars" and "0 / 3" give "Cars 0 / 3".
  auto outcome = run(R"(expect texts /HUD == "Cars 0 / 3"
expect texts /HUD contains "0 / 3"
expect texts /HUD contains Cars
expect texts /HUD/carScore == "0 / 3"
expect animator /World contains "\"isRun\":true"
expect timeScale == 1
expect sleepTimeout == -2
expect orientation == landscapeLeft
call ScriptProbe pause
expect timeScale == 0
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  // "0 / 3" is an element of the list and was found above, but "0 /" is only part of one. The text
  // query differs: it accepts a part, such as "/ 3".
  EXPECT_EQ(run("expect texts /HUD contains \"0 /\"\n").exitCode, 1) << "contains on a list looks for a whole element";
  // Both values are changed from C++ to show that the queries read the service as it is now: -2
  // turns into -1, and landscapeLeft into portrait.
  runtime().service<engine::AppServices>().setSleepTimeout(engine::AppServices::kNeverSleep);
  runtime().service<engine::AppServices>().setOrientation(engine::ScreenOrientation::Portrait);
  outcome = run("expect sleepTimeout == -1\nexpect orientation == portrait\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
}

TEST_F(ScriptTest, ClickHonoursTheButtonsInteractableFlag) {
  // Both buttons bump the manager's probe, so one count tells which clicks got through: 0 after
  // the locked button, 1 after Play, and 2 once the locked one has been made interactable.
  auto outcome = run(R"(load Arena
click /HUD/Locked
expect ScriptProbe.count == 0
click Play
expect ScriptProbe.count == 1
call Button@/HUD/Locked setInteractable true
click Locked
expect ScriptProbe.count == 2
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  // An ignored click leaves a line in the log and does not fail the script, so a script has to
  // check the effect itself.
  EXPECT_TRUE(log.contains("button /HUD/Locked ignored the click"));
}

TEST_F(ScriptTest, DumpWritesTheTreeWithFieldValues) {
  // The crate lies under /World and carScore under /HUD, so the output shows whether the dump
  // keeps to the subtree it was given.
  auto outcome = run("load Arena\ndump /World\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  EXPECT_THAT(out.str(), HasSubstr("Crate"));
  EXPECT_THAT(out.str(), HasSubstr("count=0"));
  EXPECT_THAT(out.str(), testing::Not(HasSubstr("carScore")));
}

TEST_F(ScriptTest, AFaultInsideTheGamesOperationIsLoggedAndTheScriptGoesOn) {
  // The operation throws, but the fault belongs to the game and not to the script: it is logged,
  // and the next line still runs and finds it.
  auto outcome = run("load Arena\ncall ScriptProbe fail\nexpect log contains \"fails on purpose\"\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  // Exactly one error, so the fault is neither lost nor logged twice.
  EXPECT_EQ(errors(), 1u);
}

TEST_F(ScriptTest, TheLanguageTakesNewCommandsAndQueries) {
  int honks = 0;
  // The handler changes a local variable by reference, so that variable has to outlive the run.
  // The entries go into this fixture's own language object and must be there before run, since an
  // unknown command already fails when the script is read.
  language.commands.add({"honk", "TIMES", 1, 1, nullptr,
                         [&](app::ScriptContext&, const app::ScriptWords& args) { honks += std::stoi(args[0].text); }});
  // The value comes from the same counter, so after 2 and 3 honks the query must give 5.
  language.queries.add({"honks", app::ScriptQuery::Form::Word, "honks",
                        [&](app::ScriptContext&, std::string_view) { return app::Json(honks); }});
  auto outcome = run("honk 2\nhonk 3\nexpect honks == 5\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
}

TEST_F(ScriptTest, SoundQueriesSayHowLoudEachClipWasHeard) {
  object("Camera").addComponent<engine::AudioListener>();
  // One clip is played 2 units from the world's origin and the other 500 units away, which should
  // be heard at full volume and not at all.
  engine::playClipAtPoint("near", {0, 0, 2});
  engine::playClipAtPoint("far", {0, 0, 500});
  frames(1);
  // A clip that was played but is out of hearing reads 0, while one that was never played reads
  // absent, so a script can tell the two apart.
  auto outcome = run(R"(expect sound.near == 1
expect sound.far == 0
expect sound.never == absent
)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
}

// Feature groups add their own entries; one taking a name another group already has would
// leave that group's entry silently dead, so the language refuses it at start-up.
TEST(ScriptLanguageTables, ANameAddedTwiceIsRefused) {
  // No runtime or scene is needed: the entries are added but never run, which is why their
  // handlers can be null.
  app::ScriptLanguage language = app::standardScriptLanguage();
  EXPECT_THROW(language.commands.add({"load", "SCENE", 1, 1, nullptr, nullptr}), std::logic_error);
  // The standard language already has "text" in this same form, so the name and form together
  // clash; the Dotted entry below shares just the name.
  EXPECT_THROW(language.queries.add({"text", app::ScriptQuery::Form::WordAndObject, "text OBJECT", nullptr}),
               std::logic_error);
  // The same name in another form is another query.
  EXPECT_NO_THROW(language.queries.add({"text", app::ScriptQuery::Form::Dotted, "text.FIELD", nullptr}));
}

}  // namespace
}  // namespace app_tests
