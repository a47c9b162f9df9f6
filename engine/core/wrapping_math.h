#pragma once
// Arithmetic that wraps on purpose (hashes, noise generators), spelled out so that the
// sanitizer build's integer checks can tell it from an overflow by mistake.

#include <cstdint>

namespace engine {

constexpr std::uint32_t wrappingMultiply(std::uint32_t a, std::uint32_t b) {
  return static_cast<std::uint32_t>(std::uint64_t{a} * b);
}

constexpr std::uint32_t wrappingAdd(std::uint32_t a, std::uint32_t b) {
  return static_cast<std::uint32_t>(std::uint64_t{a} + b);
}

}  // namespace engine
