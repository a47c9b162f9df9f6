// Every line of a text is placed on its own by the alignment, inside a block as wide as its
// widest line; wrapping breaks at spaces, at line breaks, and inside a word only when the
// word alone is too wide.

#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TextAlignment;
using engine::render::layoutText;
using engine::render::TextLayout;

// A font in which every byte is 10 pixels wide.
int tenPerByte(std::string_view text) { return static_cast<int>(text.size()) * 10; }

struct Placed {
  std::string text;
  int x;
  bool operator==(const Placed&) const = default;
};

std::vector<Placed> placed(const TextLayout& layout) {
  std::vector<Placed> lines;
  for (const auto& line : layout.lines) lines.push_back({line.text, line.x});
  return lines;
}

TEST(TextLayout, PlacesEachLineByTheAlignment) {
  struct Case {
    const char* text;
    int wrap;
    TextAlignment alignment;
    std::vector<Placed> lines;
    int width;
  };
  const Case cases[] = {
      {"Kill", 0, TextAlignment::Left, {{"Kill", 0}}, 40},
      {"Kill", 0, TextAlignment::Center, {{"Kill", 0}}, 40},
      {"Kill", 0, TextAlignment::Right, {{"Kill", 0}}, 40},
      // Two lines of different widths: the short one moves, the long one fills the block.
      {"Destroy 3\nBoats", 0, TextAlignment::Left, {{"Destroy 3", 0}, {"Boats", 0}}, 90},
      {"Destroy 3\nBoats", 0, TextAlignment::Center, {{"Destroy 3", 0}, {"Boats", 20}}, 90},
      {"Destroy 3\nBoats", 0, TextAlignment::Right, {{"Destroy 3", 0}, {"Boats", 40}}, 90},
      {"ab\nabcdef", 0, TextAlignment::Center, {{"ab", 20}, {"abcdef", 0}}, 60},
      {"ab\nabcdef", 0, TextAlignment::Right, {{"ab", 40}, {"abcdef", 0}}, 60},
      // Wrapped lines are aligned the same way.
      {"Kill all seven men", 100, TextAlignment::Center, {{"Kill all", 5}, {"seven men", 0}}, 90},
      {"Kill all seven men", 100, TextAlignment::Right, {{"Kill all", 10}, {"seven men", 0}}, 90},
  };
  for (const Case& c : cases) {
    const TextLayout layout = layoutText(c.text, c.wrap, c.alignment, tenPerByte);
    EXPECT_EQ(placed(layout), c.lines) << c.text << " aligned " << static_cast<int>(c.alignment);
    EXPECT_EQ(layout.width, c.width) << c.text;
  }
}

TEST(TextLayout, WrapsAtSpacesAndBreaksOnlyWordsTooWideForALine) {
  struct Case {
    const char* text;
    int wrap;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 100, {}},
      {"one two three", 0, {"one two three"}},      // no wrap width: line breaks only
      {"one two three", 70, {"one two", "three"}},  // a line may be exactly full
      {"one two three", 69, {"one", "two", "three"}},
      {"abcdefghij xy", 40, {"abcd", "efgh", "ij", "xy"}},  // a word wider than a line
      {"ab cdefghij", 40, {"ab", "cdef", "ghij"}},
      {"top\n\nbottom", 0, {"top", "", "bottom"}},  // an empty line keeps its place
      {"trailing   \nspaces", 0, {"trailing", "spaces"}},
      {"\xc3\xa9\xc3\xa9\xc3\xa9", 40, {"\xc3\xa9\xc3\xa9", "\xc3\xa9"}},  // never inside a character
      {"x", 5, {"x"}},                                                     // at least one per line
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    for (const auto& line : layoutText(c.text, c.wrap, TextAlignment::Left, tenPerByte).lines) {
      lines.push_back(line.text);
    }
    EXPECT_EQ(lines, c.lines) << c.text << " at " << c.wrap;
  }
}

}  // namespace
