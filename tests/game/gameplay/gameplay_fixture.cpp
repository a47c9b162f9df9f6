/*
 * Builds a complete gameplay scene in code and gives the tests short ways to load a level and look
 * into it. The constructor only registers the scene; startLevel sets the static GameConstants and
 * loads it, which runs buildGameplayScene and then the test's alterScene. The managers are created
 * before the rest because the later build steps store handles in them. Object names and paths are
 * part of the contract: tests and button bindings find things by them. The static state is reset
 * both before and after each test.
 */
#include "tests/game/gameplay/gameplay_fixture.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/minimap.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/gameplay/animation_loader.h"
#include "game/gameplay/dialog_script.h"
#include "game/services/mob_ads_network.h"
#include "game/state/game_constants.h"

namespace gameplay_tests {
namespace {

using engine::ObjectHandle;
using engine::Scene;
using engine::SceneObject;

engine::Text& addText(Scene& s, const std::string& name, SceneObject* parent, const std::string& text) {
  auto& t = s.createObject(name, parent).addComponent<engine::Text>();
  t.text = text;
  return t;
}

/// Resolves every path to one object.
class ObjectResolver : public engine::ReferenceResolver {
 public:
  // Keeps a reference only, so the object must outlive the resolver.
  explicit ObjectResolver(SceneObject& object) : object_(object) {}
  SceneObject* resolveObject(std::string_view) const override { return &object_; }

 private:
  SceneObject& object_;
};

// Panels start switched off; their children are created active and appear as soon as the panel
// does.
SceneObject& panel(Scene& s, const std::string& name, SceneObject* parent) {
  return s.createObject(name, parent, false);
}

void buildDinosaurs(Scene& s, GamePlayManager& gpm) {
  auto& group = s.createObject("Dinosaurs");
  // Pointers to the manager's separate fields let one loop fill them by index: pass 0 builds
  // dinosaur1 and stores it in gpm.dinosaur1.
  ObjectHandle* fields[] = {&gpm.dinosaur1, &gpm.dinosaur2, &gpm.dinosaur3, &gpm.dinosaur4, &gpm.dinosaur5};
  for (int i = 0; i < 5; ++i) {
    auto& dinosaur = s.createObject("dinosaur" + std::to_string(i + 1), &group, false);
    auto& model = s.createObject("Model", &dinosaur);
    model.addComponent<engine::Animator>();
    // Each model carries its own AnimationLoader, apart from the one on Managers that gpm.AL
    // refers to.
    model.addComponent<AnimationLoader>().gpm.reset(&gpm);
    // The attack volume starts off and is switched on for the length of a strike only.
    auto& hitBox = s.createObject("HitBox", &model, false);
    hitBox.setTag("Hit");
    fields[i]->reset(&dinosaur);
  }
}

void buildLevelContent(Scene& s, LevelManager& lm) {
  auto& levels = s.createObject("Levels");
  for (int i = 0; i < 9; ++i) lm.levels.emplace_back(&s.createObject("level" + std::to_string(i), &levels, false));
  auto& starts = s.createObject("StartPoints");
  for (int i = 0; i < 14; ++i) {
    // Place and yaw both grow with the index, so a test can tell which start was used: start3 lies
    // at x 30 with a yaw of 30 degrees.
    auto& start = s.createObject("start" + std::to_string(i), &starts);
    start.transform().setPosition({10.0f * i, 0.0f, 0.0f});
    start.transform().setEulerDegrees({0.0f, 10.0f * i, 0.0f});
    lm.startingPoints.emplace_back(&start);
  }
  // Wired by field name, as a scene file does it.
  auto& objects = s.createObject("LevelObjects");
  const auto& description = engine::TypeRegistry::global().require<LevelManager>();
  for (const auto& name : levelObjectNames()) {
    auto& object = s.createObject(name, &objects, false);
    const engine::FieldDescription* field = description.field(name);
    // Stops the build when a listed name has no described field, so the list and LevelManager
    // cannot drift apart unnoticed.
    if (field == nullptr) throw std::runtime_error("LevelManager has no field " + name);
    ObjectResolver resolver(object);
    // The field receives a reference in text form, as from a scene file. The text "this" has no
    // meaning of its own, because the resolver answers any path with this pass's object.
    field->write(lm, engine::Json("this"), &resolver);
  }
}

void buildCameras(Scene& s, GamePlayManager& gpm, LevelManager& lm) {
  auto& camera = s.createObject("Camera");
  camera.addComponent<engine::CameraRig>();
  gpm.listener.reset(&camera.addComponent<engine::AudioListener>());
  gpm.mainCam.reset(&camera);
  // The two camera positions differ, so comparing originalCameraPOS with either of them shows
  // which one a level has chosen.
  auto& tRex = s.createObject("tRexCameraPOS", &camera);
  tRex.transform().setPosition({0.0f, 6.0f, -12.0f});
  auto& others = s.createObject("forAllameraPOS", &camera);
  others.transform().setPosition({0.0f, 3.0f, -6.0f});
  lm.tRexCameraPOS.reset(&tRex);
  lm.forAllameraPOS.reset(&others);
  lm.originalCameraPOS.reset(&s.createObject("originalCameraPOS", &camera));

  auto& miniMap = s.createObject("miniMap");
  miniMap.addComponent<engine::Minimap>();
  gpm.miniMap.reset(&miniMap);
  gpm.miniMapMain.reset(&s.createObject("miniMapMain"));
  auto& miniMapCanvas = s.createObject("miniMapCanvas");
  miniMapCanvas.addComponent<engine::Canvas>();
  gpm.miniMapCanvas.reset(&miniMapCanvas);
}

void buildHud(Scene& s, GamePlayManager& gpm) {
  auto& hud = s.createObject("HUD");
  hud.addComponent<engine::Canvas>();
  gpm.mainCanvas.reset(&hud);
  // Pairs a panel's name with the manager field that holds it, so the four counters of equal shape
  // share one loop.
  struct Counter {
    const char* name;
    ObjectHandle GamePlayManager::*field;
  };
  for (auto [name, field] :
       {Counter{"BuildingScore", &GamePlayManager::BuildingScore}, Counter{"carScore", &GamePlayManager::carScore},
        Counter{"boatScore", &GamePlayManager::boatScore}, Counter{"tankScore", &GamePlayManager::tankScore}}) {
    auto& p = panel(s, name, &hud);
    s.createObject("Icon", &p);
    // The initial text names its own panel, which lets a test see whether a level has replaced it
    // or left it alone.
    addText(s, "Count", &p, std::string(name) + " as in the scene");
    (gpm.*field).reset(&p);
  }
  // Built apart from the other counters because it holds two texts. The label is created before
  // the count, so a test that wants the count must pass an index to textAt.
  auto& animals = panel(s, "animalScore", &hud);
  addText(s, "Label", &animals, "Animals");
  addText(s, "Count", &animals, "0");
  gpm.animalScore.reset(&animals);

  auto& clock = s.createObject("Timer", &hud);
  auto& timer = clock.addComponent<Timer>();
  // The Text sits on the timer's own object and is wired explicitly.
  timer.text.reset(&clock.addComponent<engine::Text>());
  gpm.time.reset(&timer);

  auto& attack = s.createObject("attackBtn", &hud);
  // Resolved by name, so this works only while the manager's object is called Managers and stands
  // at the top of the scene.
  engine::OperationBinding press;
  press.targetPath = "/Managers";
  press.component = "GamePlayManager";
  press.operation = "attack";
  attack.addComponent<engine::Button>().onClick.push_back(press);
  // The attack test counts plays of this clip to see that a press sounds once.
  attack.addComponent<engine::AudioSource>().clip = "roar";
  gpm.attackBtn.reset(&attack);
}

void buildPanels(Scene& s, GamePlayManager& gpm) {
  auto& panels = s.createObject("Panels");
  panels.addComponent<engine::Canvas>().sortOrder = 10;
  gpm.pausePanel.reset(&panel(s, "pausePanel", &panels));
  auto& failed = panel(s, "levelFailPanel", &panels);
  gpm.rewardText.reset(&addText(s, "rewardText", &failed, ""));
  gpm.levelFailPanel.reset(&failed);
  auto& complete = panel(s, "levelCompletePanel", &panels);
  gpm.nextBtn.reset(&s.createObject("nextBtn", &complete));
  gpm.levelCompletePanel.reset(&complete);
  gpm.confirmPanel.reset(&panel(s, "confirmPanel", &panels));
  gpm.rateUsPanel.reset(&panel(s, "rateUsPanel", &panels));
}

void buildDialog(Scene& s, GamePlayManager& gpm) {
  // Starts off; the level set-up or a test switches it on.
  auto& dialog = s.createObject("Dialog", nullptr, false);
  auto& script = dialog.addComponent<DialogScript>();
  // This text is a marker: a test that still finds it knows that no objective was written.
  script.dialogText.reset(&addText(s, "DialogText", &dialog, "objective as in the scene"));
  script.gpm.reset(&gpm);
  // The script gets no handle to this Animator, so tests can remove it to see how the dialog
  // copes.
  s.createObject("Box", &dialog).addComponent<engine::Animator>();
  gpm.dialogScript.reset(&script);
}

}  // namespace

// The object names double as LevelManager field names, which buildLevelContent relies on. The list
// is built on first use and shared afterwards, hence the const reference.
const std::vector<std::string>& levelObjectNames() {
  static const std::vector<std::string> names = {
      "level1Building1", "level1Building2", "level1Building3", "level2Building1", "level2Building2", "level3Building1",
      "level3Building2", "level3Building3", "level4Boat1",     "level4Boat2",     "level5Building1", "level5Building2",
      "level5Building3", "level5Building4", "level5Building5", "level5Boat1",     "level5Boat2",     "level6Tank1",
      "level6Tank2",     "level6Tank3",     "level6Building1", "level6Building2", "level6Building3", "level7Tank1",
      "level7Tank2",     "level7Tank3",     "level7Building1", "level7Building2", "level7Building3", "level7Building4",
      "level7Building5", "level7Boat1",     "level7Boat2"};
  return names;
}

void buildGameplayScene(Scene& s) {
  auto& music = s.createObject("Music");
  music.setTag("Music");
  music.addComponent<engine::AudioSource>().clip = "theme";

  auto& managers = s.createObject("Managers");
  auto& gpm = managers.addComponent<GamePlayManager>();
  auto& lm = managers.addComponent<LevelManager>();
  // The two managers refer to each other, so both must exist before either handle is set.
  lm.gpm.reset(&gpm);
  gpm.lm.reset(&lm);
  gpm.AL.reset(&managers.addComponent<AnimationLoader>());
  auto& click = managers.addComponent<engine::AudioSource>();
  click.clip = "click";
  gpm.BtnSound.reset(&click);
  gpm.AL->gpm.reset(&gpm);

  buildDinosaurs(s, gpm);
  gpm.cityENV.reset(&s.createObject("cityENV", nullptr, false));
  gpm.jungelENV.reset(&s.createObject("jungelENV", nullptr, false));
  buildLevelContent(s, lm);
  buildCameras(s, gpm, lm);
  buildHud(s, gpm);
  buildPanels(s, gpm);
  buildDialog(s, gpm);
}

GameplayTest::GameplayTest() {
  // Many tests break the scene on purpose; the recorder still hears every line.
  engine::Log::setConsoleThreshold(engine::LogLevel::Off);
  GameConstants::resetToInitialValues();
  MobAdsNetwork::standInRewardedReady = false;
  MobAdsNetwork::standInGrantsReward = true;
  // Runs when the scene is loaded, not here, so it sees the alterScene that a derived constructor
  // or the test body assigns later. The change comes last and finds the finished scene.
  addScene("GamePlay", [this](Scene& s) {
    buildGameplayScene(s);
    if (alterScene) alterScene(s);
  });
  // An empty scene is enough, as the tests only check by name that the game has gone there.
  addScene("MainMenu", [](Scene&) {});
}

GameplayTest::~GameplayTest() {
  GameConstants::resetToInitialValues();
  MobAdsNetwork::standInRewardedReady = false;
  MobAdsNetwork::standInGrantsReward = true;
}

// The constants must be set before the load, because the level's set-up reads them; the one frame
// afterwards lets it run. If the load fails, ASSERT_TRUE leaves this method only, and the calling
// test carries on.
void GameplayTest::startLevel(int mode, int level, int character) {
  GameConstants::activeMode = mode;
  GameConstants::activeLevel = level;
  GameConstants::activeCharacter = character;
  ASSERT_TRUE(runtime().loadScene("GamePlay"));
  frames(1);
}

void GameplayTest::closeDialog() { manager().dialogScript->hideObjBox(); }

engine::ProgressStore& GameplayTest::store() { return runtime().service<engine::ProgressStore>(); }

std::size_t GameplayTest::pending(const std::string& operation) {
  return runtime().scheduler().pendingCalls(manager(), operation);
}

// Looked up in the current scene on each call, so a reference kept across a load is stale. The
// result is dereferenced unchecked: the scene must contain the component, which MainMenu does not.
GamePlayManager& GameplayTest::manager() { return *scene().findComponent<GamePlayManager>(); }
LevelManager& GameplayTest::loader() { return *scene().findComponent<LevelManager>(); }
Timer& GameplayTest::timer() { return *manager().time; }

// Finds objects that are switched off too, which is how tests reach the hidden dialog. A wrong
// path throws and so fails the test with the path in its message.
engine::SceneObject& GameplayTest::at(const std::string& path) {
  engine::SceneObject* found = scene().tryFind(path);
  if (found == nullptr) throw std::runtime_error("no object at " + path);
  return *found;
}

// Counts through the texts at or below the object, hidden ones included. An index past the end
// gives a visible marker instead of a failure, while a wrong path still throws through at().
std::string GameplayTest::textAt(const std::string& path, std::size_t index) {
  auto texts = at(path).getComponentsInChildren<engine::Text>(true);
  return index < texts.size() ? texts[index]->text : std::string("<no text>");
}

std::vector<std::string> GameplayTest::serviceCalls() const {
  std::vector<std::string> calls;
  for (const auto& line : log.lines()) {
    for (const char* prefix : {"OrvelAdHandler.", "Analytics.", "MobAdsNetwork."}) {
      // Searching backwards from position 0 can match at the very start only, so a line that
      // mentions a service further on is left out. The calls keep their log order.
      if (line.text.rfind(prefix, 0) == 0) calls.push_back(line.text);
    }
  }
  return calls;
}

}  // namespace gameplay_tests
