// A bar over a person's head sits where its object is seen, as large as its metres appear at
// that distance, filled by its slider's value; it is not drawn behind the camera, switched
// off, or (when asked) once its slider is empty.

#include "engine/render/overhead_bars.h"
#include "engine/render/scene_reader.h"
#include "engine/ui/overhead_bar.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_screen.h"
#include "tests/support/test_game.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::render::CameraView;
using engine::render::OverheadBarDraw;
using engine::render::UiItem;

constexpr glm::ivec2 kPicture{1280, 720};

// At the origin looking along +Z, 60 degrees high: at 10 m ahead the view is 2 tan(30) * 10
// = 11.55 m high over 720 pixels.
CameraView lookingNorth() {
  CameraView camera;
  camera.position = {0, 0, 0};
  camera.view = engine::render::viewFromPose(camera.position, glm::quat(1, 0, 0, 0));
  return camera;
}

std::vector<UiItem> place(const std::vector<OverheadBarDraw>& bars, const CameraView& camera = lookingNorth(),
                          glm::ivec2 picture = kPicture) {
  std::vector<UiItem> items;
  engine::render::placeOverheadBars(bars, camera, picture, engine::canvasSizeFor(picture), items);
  return items;
}

glm::vec2 centreOf(const UiItem& item) { return (item.min + item.max) * 0.5f; }

TEST(OverheadBars, FollowTheirPlaceAndValueAndShrinkWithDistance) {
  const float pixelsPerMetreAt10 = 720.0f / (2.0f * std::tan(glm::radians(30.0f)) * 10.0f);
  struct Case {
    glm::vec3 at;
    float fill;
    glm::vec2 centre;  // reference pixels
    float width;       // of the track
  };
  const Case cases[] = {
      {{0, 0, 10}, 1.0f, {640, 360}, pixelsPerMetreAt10},
      {{0, 0, 20}, 1.0f, {640, 360}, pixelsPerMetreAt10 / 2},  // twice as far, half as large
      {{2, 1, 10}, 0.5f, {640 + 2 * pixelsPerMetreAt10, 360 - pixelsPerMetreAt10}, pixelsPerMetreAt10},
      {{0, 0, 10}, 0.25f, {640, 360}, pixelsPerMetreAt10},
  };
  for (const Case& c : cases) {
    const auto items = place({{c.at, {1.0f, 0.14f}, c.fill, {1, 0, 0, 1}}});
    ASSERT_EQ(items.size(), 2u) << "track and fill";
    const UiItem& track = items[0];
    const UiItem& fill = items[1];
    EXPECT_NEAR(centreOf(track).x, c.centre.x, 0.5f) << c.at.x << " " << c.at.z;
    EXPECT_NEAR(centreOf(track).y, c.centre.y, 0.5f) << c.at.y;
    EXPECT_NEAR(track.max.x - track.min.x, c.width, 0.5f);
    EXPECT_NEAR(track.max.y - track.min.y, c.width * 0.14f, 0.1f);
    // The fill starts at the track's left, just inside it, and covers the share of its inside.
    const float inside = (track.max.x - track.min.x) - 2.0f * (fill.min.x - track.min.x);
    EXPECT_NEAR(fill.min.x - track.min.x, fill.min.y - track.min.y, 1e-3f);
    EXPECT_NEAR(fill.max.x - fill.min.x, inside * c.fill, 0.05f);
    EXPECT_EQ(fill.box.colour, glm::vec4(1, 0, 0, 1));
  }
}

TEST(OverheadBars, AreLeftOutBehindTheCameraOffTheViewAndEmpty) {
  const glm::vec2 size{1.0f, 0.14f};
  EXPECT_TRUE(place({{{0, 0, -10}, size, 1.0f, {}}}).empty()) << "behind";
  EXPECT_TRUE(place({{{0, 0, 0.1f}, size, 1.0f, {}}}).empty()) << "nearer than the near plane";
  EXPECT_TRUE(place({{{0, 0, 1500}, size, 1.0f, {}}}).empty()) << "past the far plane";
  EXPECT_TRUE(place({{{40, 0, 10}, size, 1.0f, {}}}).empty()) << "off to the right";
  EXPECT_EQ(place({{{0, 0, 10}, size, 0.0f, {}}}).size(), 1u) << "an empty bar is a track alone";
}

TEST(OverheadBars, LandInTheLayoutOfAnyPictureAndFollowAViewport) {
  // A 2560 x 1440 picture is the same layout twice as fine: the same reference pixels.
  const auto wide = place({{{1, 0, 10}, {1.0f, 0.14f}, 1.0f, {}}}, lookingNorth(), {2560, 1440});
  const auto normal = place({{{1, 0, 10}, {1.0f, 0.14f}, 1.0f, {}}});
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_NEAR(wide[0].min.x, normal[0].min.x, 0.01f);
  EXPECT_NEAR(wide[0].max.y, normal[0].max.y, 0.01f);
  // A camera drawing into the right half puts the middle of its view in the middle of that half.
  CameraView half = lookingNorth();
  half.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
  const auto inHalf = place({{{0, 0, 10}, {1.0f, 0.14f}, 1.0f, {}}}, half);
  ASSERT_EQ(inHalf.size(), 2u);
  EXPECT_NEAR(centreOf(inHalf[0]).x, 960.0f, 0.5f);
}

TEST(OverheadBars, ThePlayersCameraIsTheLargestThatIsNoMinimap) {
  CameraView main = lookingNorth();
  CameraView map = lookingNorth();
  map.minimap = true;
  CameraView corner = lookingNorth();
  corner.viewport = {0.7f, 0.7f, 0.3f, 0.3f};
  const std::vector cameras{map, main, corner};
  EXPECT_EQ(engine::render::playerCamera(cameras), &cameras[1]);
  EXPECT_EQ(engine::render::playerCamera({map}), nullptr);
}

class OverheadBarReading : public testing_support::TestGame {
 protected:
  engine::OverheadBar& bar(const std::string& name, glm::vec3 at, float value) {
    engine::SceneObject& person = object(name);
    person.transform().setPosition(at);
    auto& slider = person.addComponent<engine::Slider>();
    slider.setRange(0, 100);
    slider.setValue(value);
    return person.addComponent<engine::OverheadBar>();
  }
  std::vector<OverheadBarDraw> read() { return reader.read(scene()).view.overheadBars; }
  engine::render::SceneReader reader;
};

TEST_F(OverheadBarReading, ReadsTheSliderAboveItsObjectWhileSwitchedOn) {
  engine::OverheadBar& full = bar("full", {1, 2, 3}, 100);
  bar("hit", {5, 0, 0}, 40);
  bar("dead", {9, 0, 0}, 0);
  auto bars = read();
  ASSERT_EQ(bars.size(), 2u) << "the dead one is hidden";
  EXPECT_EQ(bars[0].position, glm::vec3(1, 2 + full.height, 3));
  EXPECT_FLOAT_EQ(bars[0].fill, 1.0f);
  EXPECT_FLOAT_EQ(bars[1].fill, 0.4f);

  full.setEnabled(false);
  scene().find("/hit")->setActive(false);
  EXPECT_TRUE(read().empty());

  full.setEnabled(true);
  full.hideWhenEmpty = false;
  scene().find("/dead")->getComponent<engine::OverheadBar>()->hideWhenEmpty = false;
  EXPECT_EQ(read().size(), 2u) << "an empty bar may be kept";
}

}  // namespace
