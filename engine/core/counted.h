#pragma once
// A count with its noun for log lines and messages: "1 frame", "90 frames". For nouns whose
// plural adds an s.

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine {

inline std::string counted(long long count, std::string_view noun) {
  return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

}  // namespace engine
