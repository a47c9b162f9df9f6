#pragma once
// Which addresses the game opens: only http and https ones, with a host, and without spaces
// or control characters. Anything else (file:, javascript:, intent:, a bare path, an option
// such as "--help") is refused before it reaches the system.

#include <string_view>

namespace engine {

/// True for "http://host..." or "https://host..." (scheme in any case) with no whitespace
/// or control characters.
bool isOpenableWebAddress(std::string_view address);

}  // namespace engine
