/*
 * Writes a tiny picture to a temporary PNG file, reads it back and compares size and pixels, then
 * checks that a failed write returns false and logs an error naming the path.
 */
#include "engine/render/png_file.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(PngFile, WritesWhatItReadsBackAndReportsAFileItCannotWrite) {
  engine::render::PixelImage image;
  image.width = 3;
  image.height = 2;
  // 3 x 2 pixels of four bytes make 24 values; all six pixels differ, so swapped rows or channels
  // would show.
  image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 8, 7, 255, 1, 2, 3, 255, 200, 100, 50, 255};
  const auto file = std::filesystem::temp_directory_path() / "rampage_png_file_test.png";
  ASSERT_TRUE(engine::render::writePng(file, image));
  auto back = engine::render::readPng(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->rgba, image.rgba);
  std::filesystem::remove(file);

  engine::LogRecorder log;
  EXPECT_FALSE(engine::render::writePng("/no/such/folder/shot.png", image));
  EXPECT_TRUE(log.contains("/no/such/folder/shot.png", engine::LogLevel::Error));
}

}  // namespace
