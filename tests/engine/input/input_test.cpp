/*
 * Feeds keys, the pointer and axes into the input service and checks what a component sees of
 * them. A test feeds input between frames and then runs frames; in each one the probe reads the
 * service and appends to its lists, which the test compares as whole sequences. This pins down
 * both which edges appear and in which frame. The remaining tests ask the service directly, for
 * the move vector and for names it does not know.
 */
#include "engine/input/input.h"

#include "engine/core/type_registry.h"
#include "tests/support/test_game.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What game code saw of the Space key, the pointer and "Mouse X" in each frame.
struct Seen {
  // Held is a state, while pressed and released are edges that belong to one frame, so a key can
  // show both edges without being held.
  bool held, pressed, released;
  bool operator==(const Seen&) const = default;
};

class InputProbe : public engine::Component {
 public:
  std::vector<Seen> space, pointer;
  std::vector<float> mouseX;
  void onFrame() override {
    auto& input = runtime().service<engine::Input>();
    space.push_back({input.isHeld("Space"), input.wasPressed("Space"), input.wasReleased("Space")});
    pointer.push_back({input.isPointerHeld(), input.wasPointerPressed(), input.wasPointerReleased()});
    mouseX.push_back(input.axis("Mouse X"));
  }
};

RAMPAGE_COMPONENT(InputProbe) {}

class InputTest : public testing_support::TestGame {
 protected:
  InputTest() { probe = &object("Probe").addComponent<InputProbe>(); }
  engine::Input& input() { return runtime().service<engine::Input>(); }

  InputProbe* probe;
};

// The values stand for held, pressed and released, in that order. kBlip is a press and a release
// that both came before the same frame.
constexpr Seen kUp{false, false, false}, kDown{true, false, false}, kWentDown{true, true, false},
    kWentUp{false, false, true}, kBlip{false, true, true};

struct EdgeCase {
  const char* name;
  // Feeds before each frame, by frame index.
  std::function<void(engine::Input&, int frame)> feed;
  // Its length also decides how many frames the case runs.
  std::vector<Seen> expected;
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  const EdgeCase cases[] = {
      {"press and hold",
       [](auto& in, int f) {
         if (f == 0) in.press("Space");
       },
       {kWentDown, kDown, kDown}},
      {"press, release later",
       [](auto& in, int f) {
         if (f == 0) in.press("Space");
         if (f == 2) in.release("Space");
       },
       {kWentDown, kDown, kWentUp, kUp}},
      {"tap shows its release the frame after",
       [](auto& in, int f) {
         if (f == 0) in.tap("Space");
       },
       {kWentDown, kWentUp, kUp}},
      {"press and release between two frames",
       [](auto& in, int f) {
         if (f == 0) {
           in.press("Space");
           in.release("Space");
         }
       },
       {kBlip, kUp}},
      {"release of a key that is up is no edge",
       [](auto& in, int f) {
         if (f == 0) in.release("Space");
       },
       {kUp, kUp}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have left Space held. The release is itself an edge, so a frame has to
    // use it up, and what the probe saw in that frame is then cleared.
    input().releaseAll();
    frames(1);
    probe->space.clear();
    for (int f = 0; f < static_cast<int>(c.expected.size()); ++f) {
      c.feed(input(), f);
      frames(1);
    }
    EXPECT_EQ(probe->space, c.expected);
  }
}

TEST_F(InputTest, PointerButtonAndAxesFollowTheFrame) {
  input().tapPointer({120, 40});
  input().setAxis("Mouse X", 2.5f);
  input().addToAxis("Mouse X", 0.5f);
  frames(2);
  EXPECT_EQ(probe->pointer, (std::vector<Seen>{kWentDown, kWentUp}));
  // The set and the added amount join to 2.5 + 0.5 = 3.0 for one frame, and the axis is back at 0
  // in the next.
  EXPECT_EQ(probe->mouseX, (std::vector<float>{3.0f, 0.0f}));
  EXPECT_EQ(input().pointerPosition(), glm::vec2(120, 40));
}

TEST_F(InputTest, MoveVectorJoinsStickAndKeysWithinUnitLength) {
  EXPECT_EQ(input().moveVector(), glm::vec2(0, 0));
  input().press("W");
  input().press("Up");  // the arrow and the letter of one direction count once
  EXPECT_EQ(input().moveVector(), glm::vec2(0, 1));
  input().press("D");
  // Up and right together would be (1, 1), about 1.414 long, so the vector has to be shortened to
  // stay within 1.
  EXPECT_NEAR(glm::length(input().moveVector()), 1.0f, 1e-6f);
  input().releaseAll();
  input().setStick({0.3f, -0.4f});
  // This stick position is only 0.5 long, so it comes through unchanged.
  EXPECT_EQ(input().moveVector(), glm::vec2(0.3f, -0.4f));
}

TEST_F(InputTest, UnknownNamesAreRefusedWhenFedAndLoggedOnceWhenRead) {
  EXPECT_THROW(input().press("Esc"), std::invalid_argument);
  EXPECT_THROW(input().setAxis("Mouse Z", 1.0f), std::invalid_argument);
  // Names are case sensitive: "Space" is a key and "space" is not.
  EXPECT_THAT([&] { input().tap("space"); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("no key named \"space\"")));
  EXPECT_FALSE(input().isHeld("Jump"));
  EXPECT_FALSE(input().wasPressed("Jump"));
  // Two reads through different calls, yet one error: a name is reported the first time and then
  // answers false quietly.
  EXPECT_EQ(errors(), 1u);
  EXPECT_TRUE(log.contains("no key named \"Jump\""));
}

TEST(KeyNames, CoverTheKeysTheGameUses) {
  for (const char* name : {"Escape", "Left", "Right", "Up", "Down", "W", "A", "S", "D", "Space", "Enter", "7", "F12"}) {
    EXPECT_TRUE(engine::keyIndex(name).has_value()) << name;
  }
  EXPECT_FALSE(engine::keyIndex("escape").has_value());
  EXPECT_TRUE(engine::axisIndex("Mouse ScrollWheel").has_value());
}

}  // namespace
