#pragma once
// Where the lines of a text go: broken at its line breaks and wrapped at spaces to a width,
// each line placed on its own by the alignment inside the block as wide as the widest line.
// The painter then places that block in the widget's rect by the same alignment, so a
// centred paragraph has every line centred, not just the longest. Pure: the widths come
// from `measure`, so the rule is tested without a font.

#include "engine/ui/text.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

/// One line of a laid-out text.
struct TextLine {
  std::string text;  ///< without the space it was broken at or trailing spaces
  int width = 0;     ///< pixels, as measured
  int x = 0;         ///< pixels from the left of the block
};

struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0;  ///< of the widest line
};

/// Pixel width of a run of UTF-8 text.
using TextMeasure = std::function<int(std::string_view)>;

/// Lays `text` out: a line at each "\n", words moved to the next line where a line would pass
/// `wrapWidth` pixels (0: no wrapping), a word wider than that broken between characters.
/// An empty text has no lines.
TextLayout layoutText(std::string_view text, int wrapWidth, TextAlignment alignment, const TextMeasure& measure);

}  // namespace engine::render
