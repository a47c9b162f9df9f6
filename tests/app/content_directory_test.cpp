/*
 * Pins which of three content directories wins: an empty environment value falls through like an
 * unset one, and so does a source tree that does not exist.
 */
#include "app/launch/content_directory.h"

#include <gtest/gtest.h>

namespace {

TEST(ContentDirectory, EnvironmentThenSourceTreeThenBesideTheExecutable) {
  const std::filesystem::path existing = RAMPAGE_CONTENT_DIR, missing = "/nonexistent/content", exe = "/opt/game/bin";
  EXPECT_EQ(app::findContentDirectory("/srv/content", existing, exe), "/srv/content");
  EXPECT_EQ(app::findContentDirectory("", existing, exe), existing);
  EXPECT_EQ(app::findContentDirectory(nullptr, missing, exe), "/opt/game/bin/content");
}

}  // namespace
