/*
 * Breaks a text into lines and places them in a block. layoutText cuts the text at its line breaks
 * and hands each piece to a ParagraphWrapper, which appends wrapped lines to one shared list. The
 * lines are then measured, and the widest sets the block width. The offsets come last, because
 * centring and right alignment depend on that width.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

namespace engine::render {

namespace {

std::string_view trimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The byte after the UTF-8 character that starts at `at`.
std::size_t nextCharacter(std::string_view text, std::size_t at) {
  // The first byte is passed unseen, so the position moves on even from a stray continuation byte
  // and the loops calling this end. A two-byte character at 0 gives 2.
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

// Lines of one paragraph (text without line breaks), filled word by word up to `wrapWidth`.
class ParagraphWrapper {
 public:
  ParagraphWrapper(int wrapWidth, const TextMeasure& measure, std::vector<std::string>& lines)
      : wrapWidth_(wrapWidth), measure_(measure), lines_(lines) {}

  void wrap(std::string_view paragraph) {
    if (wrapWidth_ <= 0) {
      lines_.emplace_back(trimEnd(paragraph));
      return;
    }
    // An empty paragraph skips the loop and still adds one empty line, so blank lines keep their
    // place. Two spaces in a row yield an empty word, which keeps the extra space inside a line.
    std::size_t at = 0;
    while (at < paragraph.size()) {
      const std::size_t end = std::min(paragraph.find(' ', at), paragraph.size());
      addWord(paragraph.substr(at, end - at));
      at = end + 1;
    }
    lines_.emplace_back(trimEnd(line_));
  }

 private:
  bool fits(std::string_view text) const { return measure_(text) <= wrapWidth_; }

  void addWord(std::string_view word) {
    // A flag rather than line_.empty(): a leading space makes an empty first word, and the next
    // word must still be joined to it with a space.
    if (hasWords_) {
      std::string longer = line_ + ' ' + std::string(word);
      if (fits(longer)) {
        line_ = std::move(longer);
        return;
      }
      lines_.emplace_back(trimEnd(line_));
    }
    if (fits(word)) {
      line_ = word;
      hasWords_ = true;
      return;
    }
    // Wider than a whole line: as many characters as fit on each line, at least one.
    std::string_view rest = word;
    // With 10-pixel characters and a wrap width of 25, "abcde" adds "ab" and "cd", and "e" stays
    // in line_ so that the next word can join it.
    for (;;) {
      std::size_t fit = nextCharacter(rest, 0);
      while (fit < rest.size()) {
        const std::size_t next = nextCharacter(rest, fit);
        if (!fits(rest.substr(0, next))) break;
        fit = next;
      }
      if (fit == rest.size()) break;
      lines_.emplace_back(rest.substr(0, fit));
      rest.remove_prefix(fit);
    }
    line_ = rest;
    hasWords_ = true;
  }

  int wrapWidth_;
  const TextMeasure& measure_;
  std::vector<std::string>& lines_;
  std::string line_;
  bool hasWords_ = false;
};

int lineOffset(int lineWidth, int blockWidth, TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left: return 0;
    case TextAlignment::Center: return (blockWidth - lineWidth) / 2;
    case TextAlignment::Right: return blockWidth - lineWidth;
  }
  return 0;
}

}  // namespace

TextLayout layoutText(std::string_view text, int wrapWidth, TextAlignment alignment, const TextMeasure& measure) {
  TextLayout layout;
  if (text.empty()) return layout;
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    ParagraphWrapper(wrapWidth, measure, lines).wrap(text.substr(at, end - at));
    // Tested after wrapping, so a text ending in a line break gets a last empty line.
    if (end == text.size()) break;
    at = end + 1;
  }
  for (std::string& line : lines) {
    const int width = line.empty() ? 0 : std::max(measure(line), 0);
    layout.width = std::max(layout.width, width);
    layout.lines.push_back({std::move(line), width, 0});
  }
  for (TextLine& line : layout.lines) line.x = lineOffset(line.width, layout.width, alignment);
  return layout;
}

}  // namespace engine::render
