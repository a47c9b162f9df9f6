// The flat document reader must take exactly the texts that nlohmann's reader takes (comments
// allowed, a key given twice refused) and give the same values of the same number kinds: a
// field written from it must read as it did when scene files were trees.
#include "engine/core/json_document.h"
#include "engine/core/scene_file_json.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// What nlohmann's reader makes of `text`, `refused` when it does not take it or a key is
// given twice in one object (which the scene reader refuses too).
nlohmann::json treeOf(const std::string& text, bool& refused) {
  std::vector<std::set<std::string>> openObjects;
  bool repeated = false;
  auto watch = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::object_start) openObjects.emplace_back();
    if (event == Event::object_end) openObjects.pop_back();
    if (event == Event::key && !openObjects.back().insert(parsed.get<std::string>()).second) repeated = true;
    return true;
  };
  nlohmann::json tree = nlohmann::json::parse(text, watch, false, true);
  refused = tree.is_discarded() || repeated;
  return tree;
}

TEST(JsonDocument, TakesWhatTheTreeReaderTakesWithTheSameValues) {
  const std::string cases[] = {
      "{}",
      "[]",
      " \t\r\n {\"a\": 1} \n",
      "\xEF\xBB\xBF{\"bom\": true}",
      "// a comment\n{\"a\": /* inside */ [1, 2, 3] // after\n}",
      "{\"a\": 1} /* the end */",
      "{\"a\": 1} /* not closed",
      "{\"a\": 1} / ",
      "{\"a\": 1,}",
      "[1, 2,]",
      "[1 2]",
      "{\"a\" 1}",
      "{\"a\": 1, \"a\": 2}",
      "{\"b\": {\"x\": 1, \"x\": 1}}",
      "[0, -0, 7, -7, 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
      "[0.5, -0.0, 1e3, 1E-3, 2.5e+2, 0.1, 3.14159265358979323846, 1e-400, 4.9e-324]",
      "[1e400]",
      "[-1e400]",
      "[01]",
      "[1.]",
      "[.5]",
      "[1e]",
      "[-]",
      "[+1]",
      "[true, false, null]",
      "[tru]",
      "[nulls]",
      "[\"plain\", \"\", \"tab\\tnew\\nline\\r\\\"q\\\" \\\\ \\/ \\b \\f\"]",
      "[\"\\u0041\\u00e9\\u20ac\\ud83d\\ude00\\u0000end\"]",
      "[\"\\ud83d\"]",
      "[\"\\ude00\"]",
      "[\"\\ud83d\\u0041\"]",
      "[\"\\u12\"]",
      "[\"\\x41\"]",
      "[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"]",
      "[\"\xC0\xAF\"]",
      "[\"\xE0\x80\xAF\"]",
      "[\"\xED\xA0\x80\"]",
      "[\"\xF4\x90\x80\x80\"]",
      "[\"\xC3\"]",
      "[\"\xFF\"]",
      "[\"raw\ttab\"]",
      "[\"not closed]",
      "{\"k\\u00e9y\": 1, \"k\\n\": 2}",
      "{\"b\": 1, \"a\": {\"z\": [], \"y\": {}}, \"\": null}",
      "",
      "   ",
      "{} {}",
      "{}x",
      // A zero byte ends the text where a value may start, and a // comment; not a /* one.
      "[1]\0"s,
      "[1] \0 anything"s,
      "[1, \0 2]"s,
      "// c\0[1]"s,
      "/* \0 */[1]"s,
      "7\0"s,
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    bool refused = false;
    nlohmann::json tree = treeOf(text, refused);
    engine::JsonDocument document;
    ASSERT_EQ(document.read(text), !refused);
    if (refused) {
      EXPECT_EQ(document.root(), nullptr);
      continue;
    }
    nlohmann::json read = document.root()->toJson();
    EXPECT_EQ(read, tree);
    // Equal numbers of another kind compare equal in nlohmann; the dump tells them apart.
    EXPECT_EQ(read.dump(), tree.dump());
  }
}

TEST(JsonDocument, NestingAndTextLengthStopAtTheContentLimits) {
  auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  engine::JsonDocument document;
  EXPECT_TRUE(document.read(nested(256)));
  EXPECT_FALSE(document.read(nested(257)));
  EXPECT_TRUE(document.read("[\"" + std::string(64 << 10, 'x') + "\"]"));
  EXPECT_FALSE(document.read("[\"" + std::string((64 << 10) + 1, 'x') + "\"]"));
  EXPECT_FALSE(document.read("{\"" + std::string((64 << 10) + 1, 'x') + "\": 1}"));
}

TEST(JsonDocument, MembersKeepTheirOrderAndTheLineOfTheirKey) {
  const std::string text = "{\n  \"b\":\n    [1,\n     2],\n  \"a\": \"x\"\n}";
  engine::JsonDocument document;
  ASSERT_TRUE(document.read(text));
  const engine::JsonValue& root = *document.root();
  ASSERT_EQ(root.size(), 2u);
  auto member = root.begin();
  EXPECT_EQ(member->key(), "b");
  EXPECT_EQ(engine::lineAt(text, member->offset()), 2);
  auto element = member->begin();
  ++element;
  EXPECT_EQ(engine::lineAt(text, element->offset()), 4);
  ++member;
  EXPECT_EQ(member->key(), "a");
  EXPECT_EQ(member->text(), "x");
  EXPECT_EQ(root.find("a"), &*member);
  EXPECT_EQ(root.find("c"), nullptr);
  EXPECT_EQ(member->find("a"), nullptr);
}

}  // namespace
