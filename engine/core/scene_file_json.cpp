#include "engine/core/scene_file_json.h"

#include "engine/core/content_limits.h"
#include "engine/core/printable_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <streambuf>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  // The parser has read one character past what it reported.
  int lineAt(std::size_t consumed) const { return engine::lineAt(text_, consumed > 0 ? consumed - 1 : 0); }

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
  if (file->document.read(file->text)) return file;
  // The checked tree reader takes the same texts and says why one is refused.
  Json tree;
  CountingBuffer buffer(file->text);
  std::istream stream(&buffer);
  CheckedTreeBuilder builder(tree, file->text, buffer, file->label);
  Json::sax_parse(stream, &builder, Json::input_format_t::json, true, kIgnoreComments);
  error = builder.error().empty() ? fmt::format("{}: not valid JSON", file->label) : builder.error();
  return nullptr;
}

namespace {

// The whole file into `text`: in one read where its size is known, then on to the end
// whatever that missed (a file that grew since, or one whose size cannot be told). The
// system's calls rather than a stream: a launch reads some eighty of these files, and a
// stream's set-up (its buffer and locale, the size asked for by name) cost a third of it.
enum class FileRead { Read, TooLarge, Unreadable };
FileRead readWholeFile(const std::filesystem::path& path, std::string& text) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileRead::Unreadable;
  FileRead result = FileRead::Read;
  struct stat status {};
  if (::fstat(fd, &status) == 0) {
    if (S_ISDIR(status.st_mode)) result = FileRead::Unreadable;
    if (S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > kMaxContentFileBytes) {
      result = FileRead::TooLarge;
    }
    if (S_ISREG(status.st_mode) && result == FileRead::Read) text.resize(static_cast<std::size_t>(status.st_size));
  }
  std::size_t got = 0;
  while (result == FileRead::Read && got < text.size()) {
    ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) result = FileRead::Unreadable;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  char more[4096];
  while (result == FileRead::Read) {
    ssize_t n = ::read(fd, more, sizeof more);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) result = FileRead::Unreadable;
    if (n <= 0) break;
    text.append(more, static_cast<std::size_t>(n));
    if (text.size() > kMaxContentFileBytes) result = FileRead::TooLarge;
  }
  ::close(fd);
  return result;
}

}  // namespace

std::unique_ptr<JsonFile> readJsonFile(const std::filesystem::path& path, std::string label, std::string& error) {
  std::string text;
  switch (readWholeFile(path, text)) {
    case FileRead::TooLarge:
      error = fmt::format("{}: the file is larger than {} bytes", label, kMaxContentFileBytes);
      return nullptr;
    case FileRead::Unreadable: error = fmt::format("{}: cannot be read", label); return nullptr;
    case FileRead::Read: break;
  }
  return parseJsonText(std::move(text), std::move(label), error);
}

int lineAt(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

}  // namespace engine
