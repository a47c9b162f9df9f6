#pragma once
// Content faults: a missing reference, an index past an array, a wrong argument type.
// They are thrown where they are found and caught by whoever runs the step (a component
// callback, a delayed call, a routine step, a button binding), which logs them with the
// scene, object and component and lets the frame go on. They never escape a frame.

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace engine {

class ContentFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void throwFault(fmt::format_string<Args...> format, Args&&... args) {
  throw ContentFault(fmt::format(format, std::forward<Args>(args)...));
}

/// Checked element access for arrays set in scene files: a short array is a content fault
/// naming the field, not undefined behaviour.
template <typename Vector>
auto& elementAt(Vector& items, long index, std::string_view what) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
    throwFault("{} has no entry {} (it has {})", what, index, items.size());
  }
  return items[static_cast<std::size_t>(index)];
}

}  // namespace engine
