/*
 * Turns one script line into words in a single pass from left to right, and writes words back as
 * text for messages. splitWords and readQuoted share the position `at`, which each branch moves
 * forward, so the loop ends.
 */
#include "app/script/script_words.h"

#include "app/script/script_error.h"

namespace app {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a quoted word starting after its opening quote; `at` ends past the closing quote.
std::string readQuoted(std::string_view line, std::size_t& at) {
  std::string text;
  while (at < line.size()) {
    char c = line[at++];
    if (c == '"') return text;
    // A backslash is dropped only before a quote or another backslash; elsewhere it stays, so
    // "a\n" keeps both characters.
    if (c == '\\' && at < line.size() && (line[at] == '"' || line[at] == '\\')) c = line[at++];
    text += c;
  }
  badScript("a quoted text is not closed (a \" is missing)");
}

}  // namespace

ScriptWords splitWords(std::string_view line) {
  ScriptWords words;
  std::size_t at = 0;
  while (at < line.size()) {
    if (isSpace(line[at])) {
      ++at;
    } else if (line[at] == '#') {
      break;
    } else if (line[at] == '"') {
      ++at;
      words.push_back({readQuoted(line, at), true});
    } else {
      // A bare word ends at a space or a quote but not at #, so a#b is one word.
      std::size_t start = at;
      while (at < line.size() && !isSpace(line[at]) && line[at] != '"') ++at;
      words.push_back({std::string(line.substr(start, at - start)), false});
    }
  }
  return words;
}

std::string joinWords(const ScriptWords& words) {
  std::string text;
  for (const ScriptWord& word : words) {
    if (!text.empty()) text += ' ';
    text += word.quoted ? "\"" + word.text + "\"" : word.text;
  }
  return text;
}

}  // namespace app
