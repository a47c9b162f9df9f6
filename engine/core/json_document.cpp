#include "engine/core/json_document.h"

#include "engine/core/content_limits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

const JsonValue* JsonValue::find(std::string_view key) const {
  if (kind_ != JsonKind::Object) return nullptr;
  for (const JsonValue& member : *this) {
    if (member.key() == key) return &member;
  }
  return nullptr;
}

nlohmann::json JsonValue::toJson() const {
  switch (kind_) {
    case JsonKind::Null: return nullptr;
    case JsonKind::Boolean: return flag_;
    case JsonKind::Integer: return integer_;
    case JsonKind::Unsigned: return unsigned_;
    case JsonKind::Float: return float_;
    case JsonKind::Text: return std::string(text());
    case JsonKind::Array: {
      nlohmann::json array = nlohmann::json::array();
      array.get_ref<nlohmann::json::array_t&>().reserve(size_);
      for (const JsonValue& element : *this) array.push_back(element.toJson());
      return array;
    }
    case JsonKind::Object: {
      nlohmann::json object = nlohmann::json::object();
      for (const JsonValue& member : *this) object.emplace(std::string(member.key()), member.toJson());
      return object;
    }
  }
  return nullptr;
}

// Reads by recursive descent, as the JSON grammar goes, with // and /* */ comments where
// whitespace may stand and a byte order mark at the start. Every `return false` is a text the
// checked tree reader refuses too; it words the reason. As in that reader, a zero byte where
// a value or a comma may start ends the text, and one ends a // comment.
class JsonDocumentReader {
 public:
  JsonDocumentReader(std::string_view text, JsonDocument& document)
      : start_(text.data()), at_(text.data()), end_(text.data() + text.size()), document_(document) {}

  bool read() {
    if (end_ - at_ >= 3 && std::string_view(at_, 3) == "\xEF\xBB\xBF") at_ += 3;
    return skipSpace() && value({}, offsetHere(), 0) && skipSpace() && (at_ == end_ || *at_ == '\0');
  }

 private:
  std::uint32_t offsetHere() const { return static_cast<std::uint32_t>(at_ - start_); }

  bool skipSpace() {
    for (;;) {
      while (at_ < end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) ++at_;
      if (at_ == end_ || *at_ != '/') return true;
      if (end_ - at_ < 2) return false;
      if (at_[1] == '/') {
        at_ += 2;
        while (at_ < end_ && *at_ != '\n' && *at_ != '\r' && *at_ != '\0') ++at_;
        if (at_ < end_ && *at_ == '\0') ++at_;
      } else if (at_[1] == '*') {
        std::string_view rest(at_ + 2, static_cast<std::size_t>(end_ - at_ - 2));
        std::size_t close = rest.find("*/");
        if (close == std::string_view::npos || rest.substr(0, close).find('\0') != std::string_view::npos) return false;
        at_ = rest.data() + close + 2;
      } else {
        return false;
      }
    }
  }

  // Appends the value starting here; `key` and `offset` say where a member's key stands.
  bool value(std::string_view key, std::uint32_t offset, int depth) {
    if (at_ == end_) return false;
    const std::size_t index = document_.values_.size();
    JsonValue& added = document_.values_.emplace_back();
    added.setKey(key);
    added.offset_ = offset;
    switch (*at_) {
      case '{': return container(index, depth, '}');
      case '[': return container(index, depth, ']');
      case '"': {
        std::string_view text;
        if (!string(text)) return false;
        document_.values_[index].setText(text);
        return true;
      }
      case 't': return literal("true", index, JsonKind::Boolean, true);
      case 'f': return literal("false", index, JsonKind::Boolean, false);
      case 'n': return literal("null", index, JsonKind::Null, false);
      default: return number(index);
    }
  }

  bool literal(std::string_view word, std::size_t index, JsonKind kind, bool flag) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    document_.values_[index].kind_ = kind;
    document_.values_[index].flag_ = flag;
    return true;
  }

  bool container(std::size_t index, int depth, char close) {
    if (depth >= kMaxValueNesting) return false;
    const bool isObject = close == '}';
    document_.values_[index].kind_ = isObject ? JsonKind::Object : JsonKind::Array;
    ++at_;
    std::uint32_t count = 0;
    if (!skipSpace()) return false;
    if (at_ < end_ && *at_ == close) {
      ++at_;
    } else {
      for (;;) {
        std::string_view key;
        std::uint32_t offset = offsetHere();
        if (isObject) {
          if (at_ == end_ || *at_ != '"' || !string(key) || !skipSpace() || at_ == end_ || *at_ != ':') return false;
          ++at_;
        }
        if (!skipSpace()) return false;
        if (!isObject) offset = offsetHere();
        if (!value(key, offset, depth + 1)) return false;
        ++count;
        if (!skipSpace() || at_ == end_) return false;
        if (*at_ == ',') {
          ++at_;
          if (!skipSpace()) return false;
          continue;
        }
        if (*at_ != close) return false;
        ++at_;
        break;
      }
    }
    JsonValue& v = document_.values_[index];
    v.size_ = count;
    v.span_ = static_cast<std::uint32_t>(document_.values_.size() - index);
    return !isObject || keysDiffer(v);
  }

  // A key given twice would be taken by the last value; the checked reader refuses it.
  static bool keysDiffer(const JsonValue& object) {
    // Most objects hold a few members: those are compared pair by pair, without a list.
    if (object.size() <= 8) {
      for (auto a = object.begin(); a != object.end(); ++a) {
        for (auto b = std::next(a); b != object.end(); ++b) {
          if (a->key() == b->key()) return false;
        }
      }
      return true;
    }
    std::vector<std::string_view> keys;
    keys.reserve(object.size());
    for (const JsonValue& member : object) keys.push_back(member.key());
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
  }

  // A text from its opening quote: in place when it holds no escape, else decoded.
  bool string(std::string_view& out) {
    const char* begin = ++at_;
    std::string* decoded = nullptr;
    for (;;) {
      if (at_ == end_) return false;
      const auto c = static_cast<unsigned char>(*at_);
      if (c == '"') break;
      if (c < 0x20) return false;
      if (c == '\\') {
        if (decoded == nullptr) decoded = &document_.decoded_.emplace_back(begin, at_);
        if (!escape(*decoded)) return false;
        continue;
      }
      const char* from = at_;
      if (c < 0x80) {
        ++at_;
      } else if (!utf8Sequence()) {
        return false;
      }
      if (decoded != nullptr) decoded->append(from, at_);
    }
    out = decoded != nullptr ? std::string_view(*decoded)
                             : std::string_view(begin, static_cast<std::size_t>(at_ - begin));
    ++at_;
    return out.size() <= kMaxTextBytes;
  }

  // One well-formed UTF-8 sequence of two to four bytes.
  bool utf8Sequence() {
    const auto lead = static_cast<unsigned char>(*at_);
    int trailing = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) {
      trailing = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trailing = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trailing = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (end_ - at_ <= trailing) return false;
    for (int i = 1; i <= trailing; ++i) {
      const auto next = static_cast<unsigned char>(at_[i]);
      if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return false;
    }
    at_ += 1 + trailing;
    return true;
  }

  bool escape(std::string& out) {
    if (end_ - at_ < 2) return false;
    const char c = at_[1];
    at_ += 2;
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    unsigned code = 0;
    if (!hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      unsigned low = 0;
      if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
      at_ += 2;
      if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
  }

  bool hex4(unsigned& code) {
    if (end_ - at_ < 4) return false;
    auto [last, error] = std::from_chars(at_, at_ + 4, code, 16);
    if (error != std::errc() || last != at_ + 4 || at_[0] == '+' || at_[0] == '-') return false;
    at_ += 4;
    return true;
  }

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  void digits() {
    while (at_ < end_ && isDigit(*at_)) ++at_;
  }

  // Numbers as the tree reader takes them: a whole number is unsigned, or signed when it has
  // a minus, and a double when it has a fraction or an exponent or does not fit.
  bool number(std::size_t index) {
    const char* begin = at_;
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    if (at_ == end_ || !isDigit(*at_)) return false;
    if (*at_ == '0') {
      ++at_;
    } else {
      digits();
    }
    bool whole = true;
    if (at_ < end_ && *at_ == '.') {
      ++at_;
      if (at_ == end_ || !isDigit(*at_)) return false;
      digits();
      whole = false;
    }
    if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
      ++at_;
      if (at_ < end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (at_ == end_ || !isDigit(*at_)) return false;
      digits();
      whole = false;
    }
    JsonValue& v = document_.values_[index];
    if (whole) {
      if (negative) {
        auto [last, error] = std::from_chars(begin, at_, v.integer_);
        if (error == std::errc() && last == at_) {
          v.kind_ = JsonKind::Integer;
          return true;
        }
      } else {
        auto [last, error] = std::from_chars(begin, at_, v.unsigned_);
        if (error == std::errc() && last == at_) {
          v.kind_ = JsonKind::Unsigned;
          return true;
        }
      }
    }
    // Both this and the tree reader's strtod give the nearest double; strtod, on a copy that
    // ends where the number does, also takes what from_chars calls out of range (the
    // smallest numbers, which round to zero or lose precision).
    v.kind_ = JsonKind::Float;
    auto [last, error] = std::from_chars(begin, at_, v.float_);
    if (error == std::errc() && last == at_) return std::isfinite(v.float_);
    std::string written(begin, at_);
    char* end = nullptr;
    v.float_ = std::strtod(written.c_str(), &end);
    return end == written.c_str() + written.size() && std::isfinite(v.float_);
  }

  const char* start_;
  const char* at_;
  const char* end_;
  JsonDocument& document_;
};

static_assert(sizeof(JsonValue) == 32);
static_assert(kMaxContentFileBytes <= (std::size_t{1} << 24), "a value's offset has 24 bits");

bool JsonDocument::read(std::string_view text) {
  values_.clear();
  decoded_.clear();
  // A value takes at least a byte of text, except for the commas around it.
  values_.reserve(text.size() / 8 + 1);
  if (JsonDocumentReader(text, *this).read()) return true;
  values_.clear();
  decoded_.clear();
  return false;
}

}  // namespace engine
