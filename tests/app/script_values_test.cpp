/*
 * Checks how script text becomes values and how those values are judged and shown: a word turns
 * into a JSON scalar, two JSON values are compared, and a value is rendered for a message. The
 * tests call free functions with literal inputs and share no state, so neither a runtime nor a
 * scene is needed.
 */
#include "app/script/script_values.h"

#include <gtest/gtest.h>

namespace {

using app::Comparison;
using app::Json;

TEST(ScriptValues, WordsBecomeScalars) {
  EXPECT_EQ(app::scalarFromWord({"3", false}), Json(3));
  EXPECT_EQ(app::scalarFromWord({"-0.25", false}), Json(-0.25));
  EXPECT_EQ(app::scalarFromWord({"true", false}), Json(true));
  // The true flag keeps the word as text, so the same "3" that gave a number above now gives a
  // string.
  EXPECT_EQ(app::scalarFromWord({"3", true}), Json("3"));
  EXPECT_EQ(app::scalarFromWord({"MainMenu", false}), Json("MainMenu"));
  // Common number parsers accept "nan", but JSON has no such number, so the word has to stay text.
  EXPECT_EQ(app::scalarFromWord({"nan", false}), Json("nan"));
}

TEST(ScriptValues, ComparisonsFollowTheDocumentedRules) {
  struct Case {
    Json actual;
    Comparison comparison;
    Json expected;
    bool holds;
  };
  // Rows mix types on purpose. 4.9999999 counts as at least 5 because the two agree at float
  // precision, while 1000000 and 1000001 must stay different even though they are relatively
  // close.
  const Case cases[] = {
      {Json(0.1f), Comparison::Equal, Json(0.1), true},          // a float field equals its decimal
      {Json(1000000), Comparison::Equal, Json(1000001), false},  // whole numbers are exact
      {Json(3), Comparison::Equal, Json(3.0), true},
      {Json("60"), Comparison::Equal, Json(60), true},  // a text against a number: as text
      {Json::array({1.0f, 2.5f, -3.0f}), Comparison::Equal, Json("1 2.5 -3"), true},
      {Json(nullptr), Comparison::Equal, Json(nullptr), true},
      {Json(0), Comparison::Equal, Json(nullptr), false},  // absent is not 0
      {Json(false), Comparison::NotEqual, Json(true), true},
      {Json("9"), Comparison::Less, Json(10), true},  // a text that reads as a number orders
      {Json("abc"), Comparison::Less, Json(10), false},
      {Json(5), Comparison::GreaterOrEqual, Json(5), true},
      {Json(4.9999999), Comparison::GreaterOrEqual, Json(5), true},
      {Json("info: hit the car"), Comparison::Contains, Json("hit"), true},
      {Json::array({"a", "b"}), Comparison::Contains, Json("b"), true},
      {Json::array({"a", "b"}), Comparison::Contains, Json("c"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::holds(c.actual, c.comparison, c.expected), c.holds)
        << c.actual.dump() << " vs " << c.expected.dump();
  }
}

TEST(ScriptValues, MessagesShowTextsQuotedAndNothingAsAbsent) {
  EXPECT_EQ(app::showValue(Json("0 / 3")), "\"0 / 3\"");
  EXPECT_EQ(app::showValue(Json(nullptr)), "absent");
  // Widened to double, 0.1f is about 0.10000000149, so this holds only if the shorter float form
  // is printed.
  EXPECT_EQ(app::showValue(Json(0.1f)), "0.1");
  EXPECT_EQ(app::showValue(Json::array({1, 2, 3})), "[1 2 3]");
}

}  // namespace
