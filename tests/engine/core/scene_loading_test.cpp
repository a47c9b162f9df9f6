// Loading scenes by name: replacement, unknown names, survivors, duplicates and async loads.

#include "tests/engine/core/probe_components.h"
#include "tests/support/test_game.h"

#include "engine/core/runtime.h"

namespace {

/// Keeps itself across loads; a later copy removes itself, so there is only ever one.
class OnlyOne : public engine::Component {
 public:
  // Static, so it outlasts scenes and tests. The fixture resets it before each test.
  static inline engine::Handle<OnlyOne> instance;
  void onCreate() override {
    // An empty handle, as on the first load, lets this copy take over as the instance.
    if (instance && instance.get() != this) {
      scene().remove(object());
      // The removal is not immediate, so without this return the duplicate would still make itself
      // the instance and be kept across loads.
      return;
    }
    instance.reset(this);
    runtime().keepAcrossLoads(object());
  }
};
RAMPAGE_COMPONENT(OnlyOne) {}

class LoadOnFrame : public engine::Component {
 public:
  void onFrame() override {
    // Only a request while a frame is running: the next line still reads the old scene's name.
    runtime().loadScene("Play");
    sceneDuringFrame = scene().name();
  }
  static inline std::string sceneDuringFrame;  // outlives the component, which the load frees
};
RAMPAGE_COMPONENT(LoadOnFrame) {}

}  // namespace

class SceneLoading : public testing_support::TestGame {
 protected:
  SceneLoading() {
    OnlyOne::instance.reset();
    addScene("Menu", [](engine::Scene& s) {
      // Both scenes build a "Music" object, so each load after the first one makes a duplicate for
      // the survivor to outlive.
      s.createObject("Music").addComponent<OnlyOne>();
      s.createObject("MenuThing");
    });
    addScene("Play", [](engine::Scene& s) {
      s.createObject("Music").addComponent<OnlyOne>();
      for (int i = 0; i < 3; ++i) s.createObject("Thing" + std::to_string(i));
    });
  }
};

TEST_F(SceneLoading, UnknownSceneKeepsTheCurrentOne) {
  ASSERT_TRUE(runtime().loadScene("Menu"));
  EXPECT_FALSE(runtime().loadScene("Nowhere"));
  EXPECT_EQ(scene().name(), "Menu");
  EXPECT_TRUE(log.contains("no scene named \"Nowhere\"", engine::LogLevel::Error));
}

TEST_F(SceneLoading, SurvivorStaysAndLaterDuplicatesRemoveThemselves) {
  runtime().loadScene("Menu");
  engine::Handle<OnlyOne> first = OnlyOne::instance;
  runtime().loadScene("Play");
  // Gives the duplicate's removal a frame to finish. Without it, two "Music" objects could still
  // be found.
  frames(1);
  runtime().loadScene("Menu");
  frames(1);
  EXPECT_EQ(OnlyOne::instance.get(), first.get());
  EXPECT_EQ(scene().findAllNamed("Music").size(), 1u);
  EXPECT_EQ(scene().tryFind("MenuThing") != nullptr, true);
  // The survivor belongs to the newly loaded scene and not to the one that created it.
  EXPECT_EQ(&first->scene(), &scene());
}

TEST_F(SceneLoading, LoadAskedForDuringAFrameHappensAtItsEnd) {
  runtime().loadScene("Menu");
  engine::Handle<LoadOnFrame> handle(&scene().createObject("loader").addComponent<LoadOnFrame>());
  runtime().step();
  EXPECT_EQ(LoadOnFrame::sceneDuringFrame, "Menu");  // the caller finished its frame in its own scene
  EXPECT_FALSE(handle);
  EXPECT_EQ(scene().name(), "Play");
}

TEST_F(SceneLoading, AsyncLoadReportsProgressAndWaitsForActivation) {
  runtime().loadScene("Menu");
  auto load = runtime().loadSceneAsync("Play");
  ASSERT_TRUE(load);
  load->allowActivation = false;
  frames(3);
  // Progress stops at 0.9 for as long as activation is held back, however many frames pass, and
  // reaches 1.0 only when the new scene has replaced the old one.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(scene().name(), "Menu");
  load->allowActivation = true;
  frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(scene().name(), "Play");
  // An unknown name gives no load object at all, so callers must check the result before using it.
  EXPECT_EQ(runtime().loadSceneAsync("Nowhere"), nullptr);
}
