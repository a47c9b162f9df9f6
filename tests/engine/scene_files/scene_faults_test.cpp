// One table of bad scene files: each must be refused with the messages it gives, and the
// scene that was running must stay.

#include "tests/engine/scene_files/scene_files_game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace scene_files_test {
namespace {

// One row of the table. The name serves as the file name, as the scene name to load and as part of
// the expected messages, so it has to be unique and agree with them.
struct BadScene {
  const char* name;
  const char* text;
  // The complete list in the order it is reported. It needs at least one entry, because the test
  // reads the first.
  std::vector<std::string> faults;
};

const BadScene kBadScenes[] = {
    {"Syntax",
     R"({"objects": [
  {"name": "A",}
]})",
     {"content/scenes/Syntax.json: syntax error while parsing object key - unexpected '}'; expected string literal "
      "(line 2, column 16)"}},
    {"NotAScene",
     R"([])",
     {"content/scenes/NotAScene.json: a scene is written as {\"objects\": [...]}, got an array (line 1)"}},
    {"UnknownKey",
     R"({"objects": [
  {"name": "A", "postion": [1, 2, 3]}
]})",
     {"content/scenes/UnknownKey.json: object /A: unknown key \"postion\" (line 2)"}},
    {"MissingName",
     R"({"objects": [
  {"tag": "enemy"}
]})",
     {"content/scenes/MissingName.json: object /?: an object needs a \"name\" (line 2)"}},
    {"SlashInName",
     R"({"objects": [
  {"name": "A/B"}
]})",
     {"content/scenes/SlashInName.json: object /?: name \"A/B\" cannot hold '/' (line 2)"}},
    {"ShortVector",
     R"({"objects": [
  {"name": "A",
   "position": [1, 2]}
]})",
     {"content/scenes/ShortVector.json: object /A, field \"position\": expected an array of 3 numbers, got an array "
      "(line 3)"}},
    {"FlagAsNumber",
     R"({"objects": [
  {"name": "A", "keepAcrossLoads": 1}
]})",
     {"content/scenes/FlagAsNumber.json: object /A, field \"keepAcrossLoads\": expected true or false, got an integer "
      "(1) (line 2)"}},
    {"UnknownType",
     R"({"objects": [
  {"name": "A", "components": [
    {"type": "Teleporter"}
  ]}
]})",
     {"content/scenes/UnknownType.json: object /A: unknown component type \"Teleporter\" (line 3)"}},
    {"ComponentAsText",
     R"({"objects": [
  {"name": "A", "components": ["Spinner"]}
]})",
     {"content/scenes/ComponentAsText.json: object /A: a component is written as {\"type\": \"Name\", \"fields\": "
      "{...}}, "
      "got a text (\"Spinner\") (line 2)"}},
    {"UnknownField",
     R"({"objects": [
  {"name": "HUD", "children": [
    {"name": "carScore", "components": [
      {"type": "FieldProbe", "fields": {"txt": "0 / 3"}}
    ]}
  ]}
]})",
     {"content/scenes/UnknownField.json: object /HUD/carScore, component FieldProbe, field \"txt\": no such field "
      "(line 4)"}},
    {"WrongType",
     R"({"objects": [
  {"name": "A", "components": [{"type": "FieldProbe", "fields": {
    "speed": "fast"
  }}]}
]})",
     {"content/scenes/WrongType.json: object /A, component FieldProbe, field \"speed\": expected a number, got a text "
      "(\"fast\") (line 3)"}},
    {"ArrayForNumber",
     R"({"objects": [
  {"name": "A", "components": [{"type": "FieldProbe", "fields": {
    "count": [1, 2]
  }}]}
]})",
     {"content/scenes/ArrayForNumber.json: object /A, component FieldProbe, field \"count\": expected an integer, got "
      "an array (line 3)"}},
    {"FractionForInteger",
     R"({"objects": [
  {"name": "A", "components": [{"type": "FieldProbe", "fields": {"count": 2.5}}]}
]})",
     {"content/scenes/FractionForInteger.json: object /A, component FieldProbe, field \"count\": expected an integer, "
      "got a number (2.5) (line 2)"}},
    {"BadListEntry",
     R"({"objects": [
  {"name": "A", "components": [{"type": "FieldProbe", "fields": {"points": [[0, 0, 0], [1, "up", 1]]}}]}
]})",
     {"content/scenes/BadListEntry.json: object /A, component FieldProbe, field \"points\": entry 1: expected an array "
      "of 3 numbers, got [1,\"up\",1] (line 2)"}},
    {"DanglingReference",
     R"({"objects": [
  {"name": "A", "components": [{"type": "FieldProbe", "fields": {
    "target": "../Nobody"
  }}]}
]})",
     {"content/scenes/DanglingReference.json: object /A, component FieldProbe, field \"target\": no object at "
      "\"../Nobody\" (line 3)"}},
    {"ReferenceWithoutComponent",
     R"({"objects": [
  {"name": "A", "components": [{"type": "FieldProbe", "fields": {"peer": "/B"}}]},
  {"name": "B"}
]})",
     {"content/scenes/ReferenceWithoutComponent.json: object /A, component FieldProbe, field \"peer\": /B has no "
      "FieldProbe component (line 2)"}},
    {"RootOutsidePrefab",
     R"({"objects": [
  {"name": "A", "components": [{"type": "FieldProbe", "fields": {"target": "~/Body"}}]}
]})",
     {"content/scenes/RootOutsidePrefab.json: object /A, component FieldProbe, field \"target\": no object at "
      "\"~/Body\" (line 2)"}},
    {"MissingPrefab",
     R"({"objects": [
  {"name": "Traffic", "children": [
    {"prefab": "carr", "name": "car1"}
  ]}
]})",
     {"content/scenes/MissingPrefab.json: object /Traffic/car1: no prefab named \"carr\" (line 3)"}},
    {"PrefabCycle",
     R"({"objects": [{"prefab": "loopA"}]})",
     {"content/prefabs/loopB.json: object /a/b/loopA: prefab \"loopA\" contains itself (loopA -> loopB -> loopA) "
      "(line 3)"}},
    {"BrokenPrefab",
     R"({"objects": [{"prefab": "broken"}, {"prefab": "broken"}]})",
     {"content/prefabs/broken.json: syntax error while parsing value - unexpected '}'; expected '[', '{', or a "
      "literal (line 2, column 18)"}},
    {"FaultInPrefab",
     R"({"objects": [{"prefab": "slow", "name": "s1"}]})",
     {"content/prefabs/slow.json: object /s1, component Spinner, field \"rate\": expected a number, got a text "
      "(\"fast\") (line 3)"}},
    {"SetWithoutPrefab",
     R"({"objects": [
  {"name": "A", "set": {"Spinner.rate": 2}}
]})",
     {"content/scenes/SetWithoutPrefab.json: object /A: \"set\" needs \"prefab\" (line 2)"}},
    {"SetBadKey",
     R"({"objects": [
  {"prefab": "car", "set": {"rate": 2}}
]})",
     {"content/scenes/SetBadKey.json: object /car: \"set\" key \"rate\" is not \"Type.field\" or "
      "\"path:Type.field\" (line 2)"}},
    {"SetMissingObject",
     R"({"objects": [
  {"prefab": "car", "set": {
    "Wheel:Spinner.rate": 2
  }}
]})",
     {"content/scenes/SetMissingObject.json: object /car: \"set\" key \"Wheel:Spinner.rate\": prefab \"car\" has no "
      "object \"Wheel\" (line 3)"}},
    {"SetMissingComponent",
     R"({"objects": [
  {"prefab": "car", "set": {"Body:Spinner.rate": 2}}
]})",
     {"content/scenes/SetMissingComponent.json: object /car/Body, component Spinner: \"set\" key "
      "\"Body:Spinner.rate\": "
      "no such component on this object (line 2)"}},
    {"SetMissingField",
     R"({"objects": [
  {"prefab": "car", "set": {"Spinner.speed": 2}}
]})",
     {"content/scenes/SetMissingField.json: object /car, component Spinner, field \"speed\": no such field (line 2)"}},
    {"SetWrongType",
     R"({"objects": [
  {"prefab": "car", "name": "car1",
   "set": {"Spinner.rate": [2]}}
]})",
     {"content/scenes/SetWrongType.json: object /car1, component Spinner, field \"rate\": expected a number, got an "
      "array (line 3)"}},
    {"SeveralFaults",
     R"({"objects": [
  {"name": "A", "components": [{"type": "Teleporter"}]},
  {"name": "B", "components": [{"type": "FieldProbe", "fields": {"sped": 2}}]}
]})",
     {"content/scenes/SeveralFaults.json: object /A: unknown component type \"Teleporter\" (line 2)",
      "content/scenes/SeveralFaults.json: object /B, component FieldProbe, field \"sped\": no such field (line 3)"}},
};

// Writes the prefabs that the bad scenes place. Only "car" is sound; the others each bring a fault
// of their own, which is reported against the prefab's file and not the scene's.
void writePrefabs(const ContentFolder& content) {
  // The Spinner sits on the root and Body has no components. So "Body:Spinner.rate" finds its
  // object but not the component, while "Wheel:Spinner.rate" does not even find the object.
  content.write("prefabs/car.json",
                R"({"name": "car", "components": [{"type": "Spinner"}], "children": [{"name": "Body"}]})");
  // loopA places loopB and loopB places loopA again. The objects are called "a" and "b", unlike
  // their files, so the expected path /a/b/loopA shows object names for the two that were entered
  // and the prefab's name for the one that was refused.
  content.write("prefabs/loopA.json", R"({"name": "a", "children": [{"prefab": "loopB"}]})");
  content.write("prefabs/loopB.json", R"({
  "name": "b",
  "children": [{"prefab": "loopA"}]
})");
  content.write("prefabs/broken.json", R"({"name": "broken",
  "components": [}
})");
  // This file parses well and only its value has the wrong type. That is reported with the line in
  // the prefab but the path of the placed object, so each placement gets its own message.
  content.write("prefabs/slow.json", R"({
  "name": "slow",
  "components": [{"type": "Spinner", "fields": {"rate": "fast"}}]
})");
}

// Runs every row twice, once through check(), which only reports, and once through a real load,
// which must fail and leave the running scene alone.
TEST_F(SceneFilesGame, BadScenesAreRefusedWithTheirFaultsAndTheCurrentSceneStays) {
  ContentFolder content;
  writePrefabs(content);
  content.write("scenes/Start.json", R"({"objects": [{"name": "Keeper"}]})");
  // All the files are on disk before the game is pointed at the folder, and one folder serves all
  // rows, so a refused scene must not spoil the next one.
  for (const BadScene& bad : kBadScenes) content.write(std::string("scenes/") + bad.name + ".json", bad.text);
  useContent(content.dir());
  ASSERT_TRUE(runtime().loadScene("Start"));
  // Kept to compare by address later: a scene that had been dropped and loaded again would have
  // the right name but another object.
  engine::SceneObject* keeper = scene().tryFind("/Keeper");

  for (const BadScene& bad : kBadScenes) {
    SCOPED_TRACE(bad.name);
    EXPECT_EQ(files->check(runtime(), bad.name), bad.faults);
    // Emptied after the check and before the load, so the message looked for below can only come
    // from this load and not from an earlier row.
    log.clear();
    EXPECT_FALSE(runtime().loadScene(bad.name));
    EXPECT_EQ(scene().name(), "Start");
    EXPECT_EQ(scene().tryFind("/Keeper"), keeper);
    // Only the first fault is looked for in the log, since the check above has already compared
    // the whole list.
    EXPECT_TRUE(log.contains(bad.faults.front(), engine::LogLevel::Error)) << log.joined();
  }

  // Asynchronously too: the load fails and the scene stays.
  auto load = runtime().loadSceneAsync("DanglingReference");
  // Even for a bad scene a load object comes back; the failure is learnt from it after some frames
  // have run. It then counts as done and as failed, so isDone() alone does not mean success.
  ASSERT_NE(load, nullptr);
  frames(3);
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(load->failed());
  EXPECT_EQ(scene().tryFind("/Keeper"), keeper);
}

// A prefab placed again is copied from its first placement's plan, not read again. What the
// copy cannot know must still be found: a value written wrong in the prefab is told for every
// placement, each with its own path, and a placement nested past the limit where the first
// one was not is refused.
TEST_F(SceneFilesGame, PlacementsCopiedFromTheFirstStillTellTheirOwnFaults) {
  ContentFolder content;
  writePrefabs(content);
  content.write("prefabs/tower.json", R"({"name": "tower", "children": [{"name": "floor", "children": [
  {"name": "roof"}]}]})");
  content.write("scenes/ThreeSlow.json", R"({"objects": [
  {"prefab": "slow", "name": "s1"}, {"prefab": "slow", "name": "s2"}, {"prefab": "slow", "name": "s3"}
]})");
  // The first tower stands at the top; the second's roof would be the 65th level.
  std::string chain = R"({"prefab": "tower"})", path;
  // Wraps from the inside out, starting at the tower, so the count runs down: n60 is put round the
  // tower first and n0 ends up outermost. The doubled braces are how the format string writes
  // single ones.
  for (int level = 60; level >= 0; --level) chain = fmt::format(R"({{"name": "n{}", "children": [{}]}})", level, chain);
  // The path is read from the outside in, so this loop counts up and gives /n0/n1 and so on to
  // /n60.
  for (int level = 0; level <= 60; ++level) path += fmt::format("/n{}", level);
  // The order matters: the shallow tower has to come first, so that the deep one is the copy whose
  // depth must be checked afresh.
  content.write("scenes/DeepTower.json", fmt::format(R"({{"objects": [{{"prefab": "tower"}}, {}]}})", chain));
  useContent(content.dir());

  std::vector<std::string> slow;
  for (const char* name : {"s1", "s2", "s3"}) {
    // The messages differ only in the object's path, because file, line and value all come from
    // the one prefab, and they are expected in the order of placement.
    slow.push_back(
        fmt::format("content/prefabs/slow.json: object /{}, component Spinner, field \"rate\": expected a "
                    "number, got a text (\"fast\") (line 3)",
                    name));
  }
  // Comparing the whole list catches a fault told once for all three placements as well as one
  // told too often.
  EXPECT_EQ(files->check(runtime(), "ThreeSlow"), slow);
  // Exactly one message is expected, so the shallow tower has to pass although it comes from the
  // same file. The path names the place in the scene, while file and line name the place in the
  // prefab.
  EXPECT_EQ(
      files->check(runtime(), "DeepTower"),
      std::vector<std::string>{fmt::format(
          "content/prefabs/tower.json: object {}/tower/floor/?: objects are nested deeper than 64 levels (line 2)",
          path)});
}

TEST_F(SceneFilesGame, CheckNamesAnUnknownSceneAndPassesAGoodOne) {
  // There is no file to point at, so this message carries neither a path nor a line.
  EXPECT_THAT(files->check(runtime(), "Nope"), ::testing::ElementsAre("no scene named \"Nope\""));
  // An empty list is how check() says that a scene is sound. This scene places prefabs, so they
  // are covered by the answer too.
  EXPECT_THAT(files->check(runtime(), "Prefabs"), ::testing::IsEmpty());
  EXPECT_EQ(scene().name(), "");  // checking builds nothing that goes live
}

}  // namespace
}  // namespace scene_files_test
