#pragma once
// Plays named clips one at a time ("Death" for an animal that is killed). A clip that does
// not loop stops at its end and holds its last pose: time() stays at the length.

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ClipPlayer : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::string defaultClip;  ///< played by play() and on start; the first clip when empty
  bool playOnStart = false;
  float speed = 1.0f;

  /// Starts `clip` from its beginning; logs an error naming the object and returns false
  /// when the player has no clip of that name.
  bool play(const std::string& clip);
  /// Starts the default clip.
  bool playDefault();
  void stop() { playing_ = false; }

  bool isPlaying() const { return playing_; }
  bool isPlaying(std::string_view clip) const { return playing_ && current_ == clip; }
  /// The clip playing or last played; empty before the first play.
  const std::string& currentClip() const { return current_; }
  /// Seconds into the current clip.
  float time() const { return time_; }
  const AnimationClip* findClip(std::string_view name) const;

  /// Advances the playing clip. Called by AnimationSystem.
  void animate(float frameSeconds);

  void onEnabled() override;
  void onStart() override;

 private:
  std::string current_;
  float time_ = 0.0f;
  bool playing_ = false;
};

}  // namespace engine
