#pragma once
// The window and the renderer, when this build has them (RAMPAGE_RENDER). A build without
// them plays headless and says so.

#include <glm/glm.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

/// Empty when the game's window can be opened here; otherwise a sentence for the player.
std::string whyNoWindow();
/// Plays in the window until it closes or the game quits; the exit code. `beforeFrame`, when
/// given, runs before each frame (the autoplay bot's turn).
int playInWindow(engine::Runtime& runtime, glm::ivec2 size, std::function<void()> beforeFrame = {});
/// Shows the frames a script drives in a window, so that a person can watch the run; false
/// (logged) when no window can be opened.
bool watchInWindow(engine::Runtime& runtime, glm::ivec2 size);
/// Runs `frames` frames headless and writes what a player sees to `file`, `size` pixels; false
/// (logged) when it cannot.
bool saveScreenshot(engine::Runtime& runtime, const std::filesystem::path& file, long long frames, glm::ivec2 size);

}  // namespace app
