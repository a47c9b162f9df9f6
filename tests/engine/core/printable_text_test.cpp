// What messages do with text from outside: control characters and bytes that are not UTF-8
// become \xNN; valid text, however far from ASCII, stays as it is.
#include "engine/core/printable_text.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* name;
  std::string text;
  std::string shown;
  bool keepLineBreaks = false;
};

const Case kCases[] = {
    {"plain", "Play", "Play"},
    {"accents and emoji stay", "Caf\xc3\xa9 \xf0\x9f\xa6\x96", "Caf\xc3\xa9 \xf0\x9f\xa6\x96"},
    {"terminal escape", "\x1b[31mRed", "\\x1b[31mRed"},
    {"delete", "a\x7f", "a\\x7f"},
    {"line break inside a name", "a\nb\tc", "a\\x0ab\\x09c"},
    {"line breaks of a message", "a\nb\tc\r", "a\nb\tc\\x0d", true},
    {"lone high byte", "\xff", "\\xff"},
    {"cut sequence at the end", "ok\xe2\x82", "ok\\xe2\\x82"},
    {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
    {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"a NUL byte", std::string("a\0b", 3), "a\\x00b"},
};

TEST(PrintableText, EscapesWhatIsNotPrintableText) {
  for (const Case& c : kCases) {
    EXPECT_EQ(engine::printableText(c.text, c.keepLineBreaks), c.shown) << c.name;
  }
}

}  // namespace
