/*
 * Walks the text one UTF-8 sequence at a time, copying valid sequences whole and escaping single
 * bytes otherwise.
 */
#include "engine/core/printable_text.h"

#include <fmt/format.h>

namespace engine {
namespace {

// The length of the UTF-8 sequence starting at `at`, or 0 when it is not a valid one
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t utf8Length(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only begin overlong forms, so
  // none of them may lead.
  std::size_t length = lead < 0x80                    ? 1
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  if (length == 3) {
    unsigned char second = byte(at + 1);
    // E0 80..9F would encode less than U+0800, which fits two bytes; ED A0..BF would be a
    // surrogate.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)) return 0;
  }
  if (length == 4) {
    unsigned char second = byte(at + 1);
    // F0 80..8F would encode less than U+10000; F4 90 and up lies past U+10FFFF.
    if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) return 0;
  }
  return length;
}

bool isControl(unsigned char c, bool keepLineBreaks) {
  if (keepLineBreaks && (c == '\n' || c == '\t')) return false;
  return c < 0x20 || c == 0x7F;
}

}  // namespace

std::string printableText(std::string_view text, bool keepLineBreaks) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    auto c = static_cast<unsigned char>(text[at]);
    std::size_t length = utf8Length(text, at);
    if (length == 0 || (length == 1 && isControl(c, keepLineBreaks))) {
      out += fmt::format("\\x{:02x}", c);
      // One byte only, so the next is judged afresh: C3 followed by "A" gives "\xc3A".
      ++at;
      continue;
    }
    out.append(text.substr(at, length));
    at += length;
  }
  return out;
}

}  // namespace engine
