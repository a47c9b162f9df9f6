#pragma once
// A JSON text read into one flat array of values, each written right after the value that
// holds it, with texts and keys seen in place in the text. Scene and prefab files are read
// this way: a launch reads half a megabyte of them, and a tree of separately allocated
// nodes cost more to build and to free than the rest of the load. A value becomes a
// nlohmann::json only when a field or a message needs one (toJson).
//
// The reader takes only what the checked tree reader (scene_file_json.cpp) takes, and gives
// up at anything else: the caller then runs that reader, whose message says what is wrong.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class JsonKind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, Text, Array, Object };

class JsonValue {
 public:
  JsonKind kind() const { return kind_; }
  bool isObject() const { return kind_ == JsonKind::Object; }
  bool isArray() const { return kind_ == JsonKind::Array; }
  bool isText() const { return kind_ == JsonKind::Text; }

  /// A text's characters, escapes decoded; empty for other values.
  std::string_view text() const {
    return kind_ == JsonKind::Text ? std::string_view(text_, size_) : std::string_view();
  }
  /// The key of a member of an object.
  std::string_view key() const { return {key_, keySize_}; }
  /// Where the value stands in the file's text (a member's, where its key stands).
  std::size_t offset() const { return offset_; }

  /// The elements of an array, the members of an object, in the order written.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = JsonValue;
    using difference_type = std::ptrdiff_t;
    using pointer = const JsonValue*;
    using reference = const JsonValue&;
    Iterator() = default;
    explicit Iterator(const JsonValue* at) : at_(at) {}
    const JsonValue& operator*() const { return *at_; }
    const JsonValue* operator->() const { return at_; }
    Iterator& operator++() {
      at_ += at_->span_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const = default;

   private:
    const JsonValue* at_ = nullptr;
  };
  Iterator begin() const { return Iterator(this + 1); }
  Iterator end() const { return Iterator(this + span_); }
  std::size_t size() const { return isArray() || isObject() ? size_ : 0; }

  /// The value of member `key` of an object; null when there is none or this is no object.
  const JsonValue* find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }

  nlohmann::json toJson() const;

 private:
  friend class JsonDocumentReader;

  void setKey(std::string_view key) {
    key_ = key.data();
    keySize_ = static_cast<std::uint32_t>(key.size());
  }
  void setText(std::string_view text) {
    kind_ = JsonKind::Text;
    text_ = text.data();
    size_ = static_cast<std::uint32_t>(text.size());
  }

  // 32 bytes: a launch reads some 33,000 values, and every page of them is a page fault.
  const char* key_ = nullptr;
  union {
    const char* text_;
    std::int64_t integer_;
    std::uint64_t unsigned_;
    double float_;
    bool flag_ = false;
  };
  std::uint32_t keySize_ = 0;
  std::uint32_t size_ = 0;         // a text's bytes, an array's elements or an object's members
  std::uint32_t span_ = 1;         // this value and everything inside it
  std::uint32_t offset_ : 24 = 0;  // files are at most kMaxContentFileBytes, 2^24
  JsonKind kind_ : 8 = JsonKind::Null;
};

class JsonDocument {
 public:
  /// Reads `text`, which must outlive the document and stay where it is. False, with the
  /// document empty, when it is not valid JSON (comments allowed) or passes a content limit.
  bool read(std::string_view text);
  /// The top value; null before a successful read.
  const JsonValue* root() const { return values_.empty() ? nullptr : &values_.front(); }

 private:
  friend class JsonDocumentReader;
  std::vector<JsonValue> values_;
  std::deque<std::string> decoded_;  // texts and keys that held escapes
};

}  // namespace engine
