// The world looks at colliders' and bodies' fields only when one was written: a write from
// code or through the field's description (scene files, scripts) must still reach a record
// that nothing else brings to the world's attention, such as a body standing still.

#include "engine/core/type_registry.h"
#include "tests/engine/physics/physics_fixture.h"

#include <cmath>
#include <functional>

namespace physics_testing {
namespace {

using FieldChangesTest = PhysicsTest;

void writeField(engine::Component& component, const char* field, const engine::Json& value) {
  component.description().field(field)->write(component, value, nullptr);
}

TEST_F(FieldChangesTest, AStillBodyOrColliderSeesAWrittenFieldAtTheNextStep) {
  struct Case {
    const char* change;
    std::function<void(engine::PhysicsBody&, engine::BoxCollider&)> apply;
    bool falls;          // the crate, kinematic and still until now
    float wallDistance;  // a ray's distance to the wall's face after the change
  };
  const Case cases[] = {
      {"nothing", [](auto&, auto&) {}, false, 4.5f},
      {"isKinematic from code", [](auto& crate, auto&) { crate.isKinematic = false; }, true, 4.5f},
      {"isKinematic as a script sets it", [](auto& crate, auto&) { writeField(crate, "isKinematic", false); }, true,
       4.5f},
      {"the wall's centre as a script sets it",
       [](auto&, auto& wall) {
         writeField(wall, "center", {2, 0, 0});
       },
       false, 6.5f},
      {"the wall's size from code",
       [](auto&, auto& wall) {
         wall.size = {3, 4, 4};
       },
       false, 3.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    auto& crate = bodyBox("Crate", {0, 10, 20}, /*kinematic=*/true);
    auto& wall = box("Wall", {5, 0, 0}, {1, 4, 4});
    frames(3);
    c.apply(crate, wall);
    frames(3);
    EXPECT_EQ(crate.object().transform().position().y < 10.0f, c.falls);
    auto hit = world().rayCast({0, 0, 0}, {1, 0, 0}, 20.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, c.wallDistance, 1e-3f);
    scene().removeNow(crate.object());
    scene().removeNow(wall.object());
  }
}

TEST(PhysicsFieldTest, OnlyAWriteThatChangesTheValueCounts) {
  engine::PhysicsField<float> mass = 1.0f;
  engine::PhysicsField<glm::vec3> size = glm::vec3(1.0f);
  const auto before = engine::physicsFieldChanges();
  mass = 1.0f;
  size = {1.0f, 1.0f, 1.0f};
  EXPECT_EQ(engine::physicsFieldChanges(), before);
  mass = 2.0f;
  size = {1.0f, 2.0f, 1.0f};
  EXPECT_EQ(engine::physicsFieldChanges(), before + 2);
  EXPECT_EQ(mass, 2.0f);
  EXPECT_EQ(size->y, 2.0f);
  mass = std::nanf("");
  mass = std::nanf("");  // NaN never equals itself: each write counts, and the world looks
  EXPECT_EQ(engine::physicsFieldChanges(), before + 4);
}

}  // namespace
}  // namespace physics_testing
