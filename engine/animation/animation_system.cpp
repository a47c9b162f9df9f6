#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

template <typename T>
void AnimationSystem::addOnce(std::vector<Handle<T>>& list, T& item) {
  if (std::none_of(list.begin(), list.end(), [&](const Handle<T>& h) { return h.get() == &item; })) {
    list.emplace_back(&item);
  }
}

template <typename T>
void AnimationSystem::advance(std::vector<Handle<T>>& list, float frameSeconds) {
  std::erase_if(list, [](const Handle<T>& h) { return !h; });
  // An IK pass may enable another animator; it joins the end of the list and runs from the
  // next frame (only the items there when the pass began run now, by index, as the list may
  // grow under the loop).
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    T* item = list[i].get();
    if (item == nullptr || !item->isStartedAndRunning()) continue;
    scene_.guarded(*item, "animate", [&] { item->animate(frameSeconds); });
  }
}

void AnimationSystem::track(Animator& animator) { addOnce(animators_, animator); }
void AnimationSystem::track(ClipPlayer& player) { addOnce(clipPlayers_, player); }

void AnimationSystem::animate(float frameSeconds) {
  advance(animators_, frameSeconds);
  advance(clipPlayers_, frameSeconds);
}

}  // namespace engine
