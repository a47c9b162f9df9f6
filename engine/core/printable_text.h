#pragma once
// Text from content, scripts or the command line made safe to show: control characters
// (terminal escape codes among them) and bytes that are not UTF-8 are written as \xNN, so a
// name can neither drive the terminal nor break the log. Line breaks between messages are
// the writer's own; a line break inside a name is escaped like any control character.

#include <string>
#include <string_view>

namespace engine {

/// `text` with every control character and every byte outside valid UTF-8 as \xNN (a
/// backslash itself stays as it is). `keepLineBreaks` leaves '\n' and '\t' alone, for
/// whole messages that span lines.
std::string printableText(std::string_view text, bool keepLineBreaks = false);

}  // namespace engine
