#pragma once
// The ALSA library writes lines of its own to standard error whenever a sound device cannot
// be opened: eight of them on a machine without a sound card ("ALSA lib confmisc.c:855:
// (parse_card) cannot find card '0'" ...), ahead of the game's one warning that it plays
// silent. Whichever sound backend opens the device, they go to the game's log at debug level
// instead, so the player reads the reason once.

namespace engine::render {

/// Sends the ALSA library's messages in this process to the debug log; nothing when the
/// library is not installed. Call before a sound device is opened.
void sendAlsaMessagesToTheLog();

}  // namespace engine::render
