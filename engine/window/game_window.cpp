/*
 * Runs the game's loop in an SDL window until the player closes it or the runtime asks to quit.
 * Each turn tells the UI the window's shape, hands events to the ad cover and then to the game's
 * input, steps the runtime by the measured time, draws the scene with its overlay and swaps. The
 * order matters: taps are placed on the canvas size set in the same turn, and the step sees input
 * that has already been gathered.
 */
#include "engine/window/game_window.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/openal_output.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/ad_overlay.h"
#include "engine/render/gl.h"
#include "engine/render/offscreen_framebuffer.h"
#include "engine/render/png_file.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_library.h"
#include "engine/ui/ui_screen.h"
#include "engine/window/ad_cover_input.h"
#include "engine/window/display_check.h"
#include "engine/window/frame_quality.h"
#include "engine/window/sdl_window.h"
#include "engine/window/window_input.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

namespace engine::render {

namespace {

constexpr float kLongestFrame = 0.1f;  // seconds; a stall does not fling the game ahead

void toggleFullscreen(SDL_Window* window) {
  // The desktop flag contains SDL's plain fullscreen bit, so a window in either kind of fullscreen
  // goes back to windowed.
  const bool full = (sdl().GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  sdl().SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool isFullscreenKey(const SDL_KeyboardEvent& key) {
  // Repeats are ignored, or holding the key would flip the window back and forth.
  return !key.repeat && (key.keysym.sym == SDLK_F11 || (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT)));
}

// F12 keeps what is on screen as a PNG in the data directory (or the working directory).
void saveWindowPicture(Runtime& runtime, glm::ivec2 size) {
  const std::filesystem::path folder = runtime.options().dataDir.empty() ? "." : runtime.options().dataDir;
  const std::filesystem::path file = folder / fmt::format("screenshot-{}.png", runtime.clock().frameCount());
  if (writePng(file, readBoundFramebuffer(size))) logInfo("screenshot {}", file.string());
}

// Every few seconds the log (debug level, so the game log file) says how fast frames come.
class FrameRateLog {
 public:
  void frame(float seconds) {
    elapsed_ += seconds;
    ++frames_;
    // At least five seconds have added up past this point, so neither division meets a zero: 300
    // frames in 5 s log as 60 a second, 16.7 ms each.
    if (elapsed_ < 5.0f) return;
    logDebug("window: {:.0f} frames a second ({:.1f} ms a frame)", frames_ / elapsed_, 1000.0f * elapsed_ / frames_);
    elapsed_ = 0.0f;
    frames_ = 0;
  }

 private:
  float elapsed_ = 0.0f;
  int frames_ = 0;
};

// True only when a device output was handed to the mixer, which tells runWindow whether it has one
// to take out again.
bool installSound(Runtime& runtime, bool wanted) {
  if (!wanted) return false;
  std::unique_ptr<OpenAlOutput> output = OpenAlOutput::openDevice();
  if (!output) return false;
  runtime.service<AudioMixer>().setOutput(std::move(output));
  return true;
}

}  // namespace

int runWindow(Runtime& runtime, const WindowOptions& options) {
  // Declared before the renderer and so destroyed after it, which keeps the GL context alive until
  // the renderer is gone.
  SdlWindow window;
  if (!openSdlWindow(options, window)) return 1;
  Renderer renderer;
  FrameQuality quality(runtime);
  quality.start(renderer);
  WindowInput input(runtime);
  AdCoverInput adCover(runtime);
  const bool sound = installSound(runtime, options.sound);
  Uint64 last = sdl().GetPerformanceCounter();
  bool open = true;
  bool pictureWanted = false;
  FrameRateLog frameRate;
  while (open && !runtime.quitRequested()) {
    // Two sizes, as they differ on high-density screens: input and layout use window units,
    // drawing uses the framebuffer's pixels.
    glm::ivec2 windowSize, drawable;
    sdl().GetWindowSize(window.window, &windowSize.x, &windowSize.y);
    sdl().GL_GetDrawableSize(window.window, &drawable.x, &drawable.y);
    // The UI takes the window's shape before any tap of this frame is placed on it.
    UiScreen& screen = runtime.service<UiScreen>();
    screen.showOn(windowSize);
    const UiScale inputScale = UiScale::fit(windowSize, screen.canvasSize());
    for (SDL_Event event; sdl().PollEvent(&event);) {
      if (event.type == SDL_QUIT) open = false;
      if (event.type == SDL_KEYDOWN && isFullscreenKey(event.key)) toggleFullscreen(window.window);
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && !event.key.repeat) pictureWanted = true;
      if (!adCover.handle(event, inputScale, windowSize)) input.handle(event, inputScale, windowSize);
    }
    const Uint64 now = sdl().GetPerformanceCounter();
    const float seconds = std::min(kLongestFrame, static_cast<float>(now - last) / sdl().GetPerformanceFrequency());
    last = now;
    frameRate.frame(seconds);
    quality.frame(seconds, renderer);
    // Asked again after the events, since a tap may have closed the ad, and on frames without
    // events, so a new ad still makes the game let go of its input.
    if (!adCover.covering()) input.beforeFrame(seconds);  // the sticks too are the ad's
    if (options.beforeFrame) options.beforeFrame();
    runtime.step(seconds);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The touch stick belongs to play, where a camera rig follows the dinosaur.
    const bool playing = runtime.scene().findComponent<CameraRig>() != nullptr;
    std::vector<UiItem> overlay = playing ? input.overlay() : std::vector<UiItem>{};
    std::vector<UiItem> ads = adOverlayOf(runtime);
    overlay.insert(overlay.end(), ads.begin(), ads.end());
    renderer.render(runtime.scene(), drawable, input.look(), overlay);
    // Taken before the swap, after which the back buffer's contents are undefined; the exchange
    // clears the request, so one key press saves one picture.
    if (std::exchange(pictureWanted, false)) saveWindowPicture(runtime, drawable);
    sdl().GL_SwapWindow(window.window);
  }
  // The runtime outlives this function, so its mixer is given a silent output before the window
  // goes.
  if (sound) runtime.service<AudioMixer>().setOutput(std::make_unique<NullAudioOutput>());
  return 0;
}

}  // namespace engine::render
