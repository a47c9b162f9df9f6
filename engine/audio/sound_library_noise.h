#pragma once
// The sound libraries print to the terminal on their own: ALSA writes a screen of lines when
// a machine has no sound card, and the 3D sound library logs its backends' failures. The
// game says what matters once, in its own words, so their lines are kept for game.log
// instead. Call quietSoundLibraries() once the libraries are open (sound_library.h), before
// the first sound call of the process.

#include <string>
#include <vector>

namespace engine {

/// Turns the libraries' own printing off (a log level set in the environment is kept) and
/// collects ALSA's lines.
void quietSoundLibraries();
/// The lines ALSA wrote since the last call, oldest first.
std::vector<std::string> takeSoundLibraryLines();

}  // namespace engine
