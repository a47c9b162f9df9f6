#pragma once
// The state of one key or pointer button across frames. A press or release fed between
// frames shows in the next frame as an edge (wasPressed / wasReleased) and is cleared at that
// frame's end. A tap is held for one frame and let go at its end, so its release edge shows
// in the frame after: code that acts on release (the back key) sees taps too.

namespace engine {

struct ButtonState {
  bool held = false;
  bool pressed = false;   ///< went down since the last frame end
  bool released = false;  ///< went up since the last frame end
  bool releaseAtFrameEnd = false;

  void press() {
    if (!held) pressed = true;
    held = true;
    releaseAtFrameEnd = false;
  }
  void release() {
    if (held) released = true;
    held = false;
    releaseAtFrameEnd = false;
  }
  void tap() {
    press();
    releaseAtFrameEnd = true;
  }
  /// Clears this frame's edges, then lets go of a tapped button.
  void endFrame() {
    pressed = false;
    released = false;
    if (releaseAtFrameEnd) release();
  }
};

}  // namespace engine
