/*
 * Decides by plain text checks whether an address may be opened: no blanks or control bytes, a
 * known scheme, then something that can begin a host.
 */
#include "engine/app_services/web_address.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
  if (text.size() < lowerPrefix.size()) return false;
  for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != lowerPrefix[i]) return false;
  }
  return true;
}

}  // namespace

bool isOpenableWebAddress(std::string_view address) {
  constexpr std::array<std::string_view, 2> kSchemes = {"http://", "https://"};
  bool hasControl = std::any_of(address.begin(), address.end(), [](char c) {
    // Without the cast, a signed char would make bytes from 0x80 up negative, and they would be
    // refused as control characters.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
  if (hasControl) return false;
  for (std::string_view scheme : kSchemes) {
    if (!startsWithNoCase(address, scheme)) continue;
    std::string_view rest = address.substr(scheme.size());
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
  }
  return false;
}

}  // namespace engine
