/*
 * Compares the text that dumpScene writes for loaded scenes with the exact text expected, spaces
 * and line breaks included. Any change to the dump's format or to the scene files it loads has to
 * be matched here.
 */
#include "engine/core/scene_dump.h"
#include "tests/engine/scene_files/scene_files_game.h"

namespace scene_files_test {
namespace {

TEST_F(SceneFilesGame, DumpShowsTheTreeWithTagsFlagsTransformsAndFields) {
  ASSERT_TRUE(runtime().loadScene("Dump")) << log.joined();
  // A transform part is written only where it differs from the default: Root shows just its
  // position and Empty shows none.
  EXPECT_EQ(engine::dumpScene(scene()),
            "scene \"Dump\"\n"
            "- Root  tag=\"Player\" active position=[1, 2, 3]\n"
            "  - Arm  tag=\"Untagged\" inactive rotation=[0, 90, 0] scale=[2, 2, 2]\n"
            "      Spinner (disabled)  rate=0.1 pivot=\"/Root\"\n"
            "- Empty  tag=\"Untagged\" active\n");
  // A dump of one object drops the scene heading and starts without indent, but references are
  // still written as paths from the scene's root.
  EXPECT_EQ(engine::dumpScene(scene(), scene().tryFind("/Root/Arm")),
            "- Arm  tag=\"Untagged\" inactive rotation=[0, 90, 0] scale=[2, 2, 2]\n"
            "    Spinner (disabled)  rate=0.1 pivot=\"/Root\"\n");
}

TEST_F(SceneFilesGame, DumpOfPrefabInstancesListsEveryField) {
  ASSERT_TRUE(runtime().loadScene("Prefabs")) << log.joined();
  // Unlike transforms, fields are listed even when they are zero, null or empty.
  EXPECT_EQ(engine::dumpScene(scene(), scene().tryFind("/Traffic/car1/Body")),
            "- Body  tag=\"Untagged\" active\n"
            "    FieldProbe  flag=false count=0 speed=0 label=\"body\" size=[0, 0] offset=[0, 0, 0] color=[1, 1, 1, 1] "
            "target=\"/Traffic/car1\" peer=null counts=[] weights=[] words=[] points=[] targets=[] peers=[]\n"
            "  - Wheel  tag=\"Untagged\" active position=[1, 0, 0]\n"
            "      Spinner  rate=2 pivot=\"/Traffic/car1/Body/Wheel\"\n");
}

}  // namespace
}  // namespace scene_files_test
