#pragma once
// The background music's object: the first one created lives for the whole run, across
// every scene load, and any later copy (the one in a scene loaded again, or in another scene
// that carries one) removes its own object as it is created. So the music started by the
// first screen plays on, without doubling, wherever the player goes.

#include "engine/core/component.h"

class BgSoundController : public engine::Component {
 public:
  /// The surviving instance; empty before the first is created.
  static inline engine::Handle<BgSoundController> instance;
  static BgSoundController* Instance() { return instance.get(); }

  void onCreate() override;
};
