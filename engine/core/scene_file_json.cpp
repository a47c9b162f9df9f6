#include "engine/core/scene_file_json.h"

#include "engine/core/content_limits.h"
#include "engine/core/printable_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;
constexpr bool kIgnoreComments = true;

// nlohmann words its message "[json.exception.parse_error.101] parse error at line 3,
// column 5: syntax error while parsing ..."; keep the explanation, move the place to the end.
std::string describeSyntaxError(const std::string& label, const Json::parse_error& fault) {
  std::string what = fault.what();
  int line = 0, column = 0;
  std::size_t at = what.find("parse error at line ");
  if (at != std::string::npos &&
      std::sscanf(what.c_str() + at, "parse error at line %d, column %d", &line, &column) == 2) {
    std::size_t colon = what.find(": ", at);
    std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    return fmt::format("{}: {} (line {}, column {})", label, reason, line, column);
  }
  return fmt::format("{}: {} (byte {})", label, what, fault.byte);
}

// A read buffer over the file's text that tells how much the parser has consumed.
class CountingBuffer : public std::streambuf {
 public:
  explicit CountingBuffer(const std::string& text) {
    char* begin = const_cast<char*>(text.data());  // only ever read
    setg(begin, begin, begin + text.size());
  }
  std::size_t consumed() const { return static_cast<std::size_t>(gptr() - eback()); }
};

// The value types a handler of the parser's events names.
struct ParseEventTypes {
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;
};

// Walks the parse events, keeping the pointer of the value being read, until it meets the
// one asked for. The parser has read one character past a number when it reports it, so
// the line counts the text before the last character consumed.
class PointerLineFinder : public ParseEventTypes {
 public:
  PointerLineFinder(const std::string& text, const CountingBuffer& buffer, std::string_view target)
      : text_(text), buffer_(buffer), target_(target) {}

  int line() const { return found_; }

  bool null() { return scalar(); }
  bool boolean(bool) { return scalar(); }
  bool number_integer(number_integer_t) { return scalar(); }
  bool number_unsigned(number_unsigned_t) { return scalar(); }
  bool number_float(number_float_t, const string_t&) { return scalar(); }
  bool string(string_t&) { return scalar(); }
  bool binary(binary_t&) { return scalar(); }
  bool start_object(std::size_t) { return open(false); }
  bool start_array(std::size_t) { return open(true); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(string_t& name) {
    stack_.back().key = name;
    stack_.back().keyLine = lineNow();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  struct Level {
    std::string pointer;
    bool isArray = false;
    std::size_t nextIndex = 0;
    std::string key;
    int keyLine = 0;
  };

  // Sets current_ to the pointer of the value starting now; false once the target is met.
  bool enter() {
    int line = lineNow();
    if (stack_.empty()) {
      current_.clear();
    } else if (Level& parent = stack_.back(); parent.isArray) {
      current_ = pointerTo(parent.pointer, parent.nextIndex++);
    } else {
      current_ = pointerTo(parent.pointer, parent.key);
      line = parent.keyLine;
    }
    if (current_ != target_) return true;
    found_ = line;
    return false;
  }
  bool scalar() { return enter(); }
  bool open(bool isArray) {
    if (!enter()) return false;
    stack_.push_back({current_, isArray});
    return true;
  }
  bool close() {
    stack_.pop_back();
    return true;
  }
  int lineNow() {
    std::size_t end = buffer_.consumed();
    end = end > 0 ? end - 1 : 0;
    for (; counted_ < end && counted_ < text_.size(); ++counted_) {
      if (text_[counted_] == '\n') ++lines_;
    }
    return lines_ + 1;
  }

  const std::string& text_;
  const CountingBuffer& buffer_;
  std::string_view target_;
  std::vector<Level> stack_;
  std::string current_;
  std::size_t counted_ = 0;
  int lines_ = 0;
  int found_ = 0;
};

// Builds the tree from the parse events, refusing what the tree would take silently or what
// later code could not handle: a key given twice in one object (the last would win), values
// nested past kMaxValueNesting (writing them out recurses per level), texts longer than
// kMaxTextBytes, and numbers too large for a double (they would read as infinity).
class CheckedTreeBuilder : public ParseEventTypes {
 public:
  CheckedTreeBuilder(Json& root, const std::string& text, const CountingBuffer& buffer, const std::string& label)
      : root_(root), text_(text), buffer_(buffer), label_(label) {}

  const std::string& error() const { return error_; }

  bool null() { return value(Json(nullptr)); }
  bool boolean(bool v) { return value(Json(v)); }
  bool number_integer(number_integer_t v) { return value(Json(v)); }
  bool number_unsigned(number_unsigned_t v) { return value(Json(v)); }
  bool number_float(number_float_t v, const string_t& written) {
    if (!std::isfinite(v)) return refuse(fmt::format("the number {} is too large", printableText(written)));
    return value(Json(v));
  }
  bool string(string_t& v) {
    if (v.size() > kMaxTextBytes) return refuse(fmt::format("a text is longer than {} bytes", kMaxTextBytes));
    return value(Json(std::move(v)));
  }
  bool binary(binary_t&) { return refuse("binary values are not JSON text"); }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(string_t& name) {
    if (name.size() > kMaxTextBytes) return refuse(fmt::format("a key is longer than {} bytes", kMaxTextBytes));
    // One look-up: the key goes in unless it is there already, and then it is left as it was.
    auto [slot, added] = open_.back()->get_ref<Json::object_t&>().try_emplace(std::move(name));
    if (!added) return refuse(fmt::format("key \"{}\" is given twice in one object", printableText(slot->first)));
    slot_ = &slot->second;
    return true;
  }
  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& fault) {
    if (const auto* syntax = dynamic_cast<const Json::parse_error*>(&fault)) {
      error_ = describeSyntaxError(label_, *syntax);
      return false;
    }
    // The parser's other complaint: a number past what a double holds.
    return refuse(fmt::format("the number {} is too large", printableText(token)));
  }

 private:
  // Where the next value goes: the root, the end of the open array, or the key just read.
  Json* place() {
    if (open_.empty()) return &root_;
    if (open_.back()->is_array()) {
      open_.back()->push_back(nullptr);
      return &open_.back()->back();
    }
    return slot_;
  }
  bool value(Json&& v) {
    *place() = std::move(v);
    return true;
  }
  bool open(Json&& container) {
    if (static_cast<int>(open_.size()) >= kMaxValueNesting) {
      return refuse(fmt::format("values are nested deeper than {} levels", kMaxValueNesting));
    }
    Json* spot = place();
    *spot = std::move(container);
    open_.push_back(spot);
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }
  bool refuse(std::string reason) {
    error_ = fmt::format("{}: {} (line {})", label_, reason, lineAt(buffer_.consumed()));
    return false;
  }
  int lineAt(std::size_t offset) const {
    offset = std::min(offset > 0 ? offset - 1 : 0, text_.size());
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<long>(offset), '\n'));
  }

  Json& root_;
  const std::string& text_;
  const CountingBuffer& buffer_;
  const std::string& label_;
  // Containers being filled, outermost first. Only the innermost one grows, so the places
  // of those around it stay where they are.
  std::vector<Json*> open_;
  Json* slot_ = nullptr;
  std::string error_;
};

}  // namespace

std::unique_ptr<JsonFile> parseJsonText(std::string text, std::string label, std::string& error) {
  auto file = std::make_unique<JsonFile>();
  file->label = std::move(label);
  file->text = std::move(text);
  if (file->text.size() > kMaxContentFileBytes) {
    error = fmt::format("{}: the file is larger than {} bytes", file->label, kMaxContentFileBytes);
    return nullptr;
  }
  CountingBuffer buffer(file->text);
  std::istream stream(&buffer);
  CheckedTreeBuilder builder(file->root, file->text, buffer, file->label);
  if (!Json::sax_parse(stream, &builder, Json::input_format_t::json, true, kIgnoreComments)) {
    error = builder.error().empty() ? fmt::format("{}: not valid JSON", file->label) : builder.error();
    return nullptr;
  }
  return file;
}

std::unique_ptr<JsonFile> readJsonFile(const std::filesystem::path& path, std::string label, std::string& error) {
  std::error_code sizeError;
  auto size = std::filesystem::file_size(path, sizeError);
  if (!sizeError && size > kMaxContentFileBytes) {
    error = fmt::format("{}: the file is larger than {} bytes", label, kMaxContentFileBytes);
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = fmt::format("{}: cannot be read", label);
    return nullptr;
  }
  // In one read where the size is known; whatever it did not cover (a file that grew since,
  // or one whose size cannot be told) is read on to the end.
  std::string text;
  if (!sizeError) {
    text.resize(size);
    in.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<std::size_t>(in.gcount()));
  }
  if (in && in.peek() != std::char_traits<char>::eof()) {
    std::ostringstream rest;
    rest << in.rdbuf();
    text += std::move(rest).str();
  }
  return parseJsonText(std::move(text), std::move(label), error);
}

int lineOfPointer(const std::string& text, std::string_view pointer) {
  CountingBuffer buffer(text);
  std::istream stream(&buffer);
  PointerLineFinder finder(text, buffer, pointer);
  Json::sax_parse(stream, &finder, Json::input_format_t::json, true, kIgnoreComments);
  return finder.line();
}

void appendPointerToken(std::string& pointer, std::string_view token) {
  pointer += '/';
  for (char c : token) {
    if (c == '~') {
      pointer += "~0";
    } else if (c == '/') {
      pointer += "~1";
    } else {
      pointer += c;
    }
  }
}

std::string pointerTo(std::string_view base, std::string_view token) {
  std::string pointer(base);
  appendPointerToken(pointer, token);
  return pointer;
}

std::string pointerTo(std::string_view base, std::size_t index) { return fmt::format("{}/{}", base, index); }

}  // namespace engine
