#pragma once
// Named tween arguments: a small hash of key -> value, built in code.
//
//   tweens.tweenPosition(logo, {{"x", 0.0f}, {"time", 1.5f}, {"islocal", true}, {"easetype", "linear"}});
//
// A value is a number, a flag or a text. Which keys each tween reads, and their defaults,
// are in tween_settings.h; an unknown key, or a value of the wrong kind, is logged as a
// warning and the default is used.

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class TweenValue {
 public:
  TweenValue(float number) : value_(number) {}
  TweenValue(double number) : value_(static_cast<float>(number)) {}
  TweenValue(int number) : value_(static_cast<float>(number)) {}
  TweenValue(bool flag) : value_(flag) {}
  TweenValue(const char* text) : value_(std::string(text)) {}
  TweenValue(std::string text) : value_(std::move(text)) {}

  /// The number, or null when the value is a flag or a text.
  const float* number() const { return std::get_if<float>(&value_); }
  const bool* flag() const { return std::get_if<bool>(&value_); }
  const std::string* text() const { return std::get_if<std::string>(&value_); }
  /// "number", "flag" or "text", for messages.
  std::string_view kindName() const;

 private:
  std::variant<float, bool, std::string> value_;
};

using TweenArgs = std::map<std::string, TweenValue, std::less<>>;

}  // namespace engine
