/*
 * Checks who owns a material and what a change to it reaches. The library keeps materials by name,
 * and renderers that name the same one share it. Asking a renderer for material() gives the slot
 * its own copy to change, while sharedMaterial() only looks at what the slot holds. The sky
 * follows the same rule. Fields are written through the component's description, so the checks on
 * scene data are tested as well.
 */
#include "engine/materials/material_library.h"
#include "engine/materials/shape_renderer.h"
#include "engine/materials/sky.h"
#include "tests/support/test_game.h"

#include <filesystem>
#include <fstream>

namespace {

using engine::Json;
using engine::Material;
using engine::MaterialRef;
using engine::ShapeRenderer;

class MaterialsTest : public testing_support::TestGame {
 protected:
  MaterialsTest() {
    Material brick;
    brick.texture = "brick";
    library.define("Brick", brick);
  }
  ShapeRenderer& renderer(const std::string& name, const Json& materials) {
    auto& r = object(name).addComponent<ShapeRenderer>();
    r.description().field("materials")->write(r, materials, nullptr);
    return r;
  }
  // Initialised before the constructor body runs, which already defines "Brick" in it.
  engine::MaterialLibrary& library = runtime().service<engine::MaterialLibrary>();
};

TEST_F(MaterialsTest, ChangingOneObjectsMaterialLeavesTheOthersAlone) {
  ShapeRenderer& a = renderer("A", {"Brick"});
  ShapeRenderer& b = renderer("B", {"Brick"});
  EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());

  // The first material() call gives A its own copy, so the red colour and the offset reach neither
  // B nor the library.
  a.material().color = {1, 0, 0, 1};
  a.material().setTextureOffset("_MainTex", {0, 2});
  EXPECT_EQ(b.sharedMaterial()->color, glm::vec4(1));
  EXPECT_EQ(library.find("Brick")->textureOffset("_MainTex"), glm::vec2(0));
  EXPECT_EQ(&a.material(), &a.material()) << "one copy per slot, not one per call";
  EXPECT_EQ(a.material().texture, "brick");
  EXPECT_TRUE(a.ownsMaterial(0));
  EXPECT_FALSE(b.ownsMaterial(0));
}

TEST_F(MaterialsTest, BlinkingBetweenAWarningAndTheOwnMaterialKeepsTheOwnCopy) {
  ShapeRenderer& obstacle = renderer("Obstacle", {"Brick"});
  // Called only for its effect: the slot now holds a copy of its own, which the next line
  // remembers.
  obstacle.material();
  MaterialRef own = obstacle.sharedMaterial();
  MaterialRef warning = std::make_shared<Material>();
  for (int blink = 0; blink < 3; ++blink) {
    obstacle.setMaterial(0, warning);
    // The renderer has to recognise its own copy when it comes back. If it took it for a shared
    // material, the material() call below would copy it again and the slot would no longer hold
    // "own".
    obstacle.setMaterial(0, own);
  }
  obstacle.material().color = {0, 1, 0, 1};
  EXPECT_EQ(obstacle.sharedMaterial(), own);
  EXPECT_EQ(own->color, glm::vec4(0, 1, 0, 1));
}

TEST_F(MaterialsTest, SlotsSwapAndAreBoundsChecked) {
  ShapeRenderer& r = renderer("Car", Json::parse(R"(["Brick", {"color": [0, 0, 1, 1]}])"));
  MaterialRef body = r.sharedMaterial(0);
  r.swapSlots(0, 1);
  EXPECT_EQ(r.sharedMaterial(1), body);
  EXPECT_EQ(r.sharedMaterial(0)->color, glm::vec4(0, 0, 1, 1));
  // The slots are 0 and 1, so 2 is the first index out of range.
  EXPECT_THROW(r.material(2), engine::ContentFault);
  EXPECT_THROW(r.swapSlots(0, 5), engine::ContentFault);

  ShapeRenderer& bare = object("Bare").addComponent<ShapeRenderer>();
  // This renderer has no materials at all, yet asking for the first slot creates it instead of
  // failing.
  bare.material().setFloat("_Glow", 2.0f);
  EXPECT_EQ(bare.materials.size(), 1u);
  EXPECT_EQ(bare.sharedMaterial()->getFloat("_Glow"), 2.0f);
}

TEST_F(MaterialsTest, SceneFieldsAreChecked) {
  auto& r = object("Thing").addComponent<ShapeRenderer>();
  const auto& shape = *r.description().field("shape");
  shape.write(r, "capsule", nullptr);
  EXPECT_EQ(r.shape, engine::ShapeKind::Capsule);

  // In order: an unknown shape, an unknown material name, a misspelt key, text where a number
  // belongs, and an offset with one number instead of two.
  const std::pair<const char*, Json> bad[] = {
      {"shape", "cone"},
      {"materials", Json::array({"NoSuchMaterial"})},
      {"materials", Json::parse(R"([{"colour": [1, 1, 1, 1]}])")},
      {"materials", Json::parse(R"([{"floats": {"_Rotation": "fast"}}])")},
      {"materials", Json::parse(R"([{"textureOffsets": {"_MainTex": [1]}}])")},
  };
  for (const auto& [field, value] : bad) {
    EXPECT_THROW(r.description().field(field)->write(r, value, nullptr), engine::ContentFault) << value.dump();
  }
  EXPECT_EQ(r.description().field("materials")->read(r), Json::array()) << "bad writes leave the field alone";
}

TEST_F(MaterialsTest, LibraryFileSkipsBrokenEntries) {
  auto file = std::filesystem::temp_directory_path() / "rampage_materials_test.json";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the library reads the file.
  std::ofstream(file) << R"({"Grass": {"color": [0, 1, 0, 1]}, "Broken": {"colour": 1}})";
  library.load(file);
  // Deleted before the checks, so that a failing ASSERT does not leave the file behind.
  std::filesystem::remove(file);
  ASSERT_NE(library.find("Grass"), nullptr);
  EXPECT_EQ(library.find("Grass")->color, glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(library.find("Broken"), nullptr);
  EXPECT_TRUE(log.contains("material Broken", engine::LogLevel::Error));
}

TEST_F(MaterialsTest, SkyMaterialIsTheScenesOwn) {
  // Without a Sky component in the scene there is no material to return.
  EXPECT_EQ(engine::sceneSkyMaterial(scene()), nullptr);
  Material night;
  night.setFloat("_Rotation", 10.0f);
  library.define("Night", night);
  auto& sky = object("Sky").addComponent<engine::Sky>();
  sky.description().field("material")->write(sky, "Night", nullptr);

  Material* material = engine::sceneSkyMaterial(scene());
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->getFloat("_Rotation"), 10.0f);
  material->setFloat("_Rotation", 45.0f);
  // A second call returns the same copy with the change in it, while the library's "Night" stays
  // at 10.
  EXPECT_EQ(engine::sceneSkyMaterial(scene())->getFloat("_Rotation"), 45.0f);
  EXPECT_EQ(library.find("Night")->getFloat("_Rotation"), 10.0f);
}

}  // namespace
