#pragma once
// Handles to scene objects and components that may be removed while others still point at
// them (a wreck removed after 1.2 s, a dinosaur switched off). A handle shares a small
// anchor with its target; the target clears the anchor when it is freed, so a stale handle
// reads as empty instead of pointing at freed memory.
//
// Dereferencing an empty handle with -> throws a ContentFault naming the field the handle
// was loaded into: the step that needed it stops, the frame goes on.

#include "engine/core/fault.h"

#include <memory>
#include <type_traits>

namespace engine {

class SceneObject;
class Component;

struct LifeAnchor {
  void* target = nullptr;  // a SceneObject* or a Component*, cleared when it is freed
};

/// Owned by every SceneObject and Component; hands out the anchor its handles share.
class Anchored {
 public:
  Anchored() = default;
  Anchored(const Anchored&) = delete;
  Anchored& operator=(const Anchored&) = delete;
  ~Anchored() {
    if (anchor_) anchor_->target = nullptr;
  }
  const std::shared_ptr<LifeAnchor>& anchor(void* self) const {
    if (!anchor_) anchor_ = std::make_shared<LifeAnchor>(LifeAnchor{self});
    return anchor_;
  }

 private:
  mutable std::shared_ptr<LifeAnchor> anchor_;
};

template <typename T>
class Handle {
  // Resolved inside the members, so that a Handle<T> may be declared while T is incomplete.
  template <typename U = T>
  using Base = std::conditional_t<std::is_base_of_v<SceneObject, U>, SceneObject, Component>;

 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { reset(target); }
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  void reset(T* target = nullptr) {
    if (target == nullptr) {
      anchor_.reset();
      return;
    }
    Base<>* base = target;
    anchor_ = base->lifeAnchor();
  }

  /// The target, or null when empty or freed.
  T* get() const {
    if (!anchor_ || anchor_->target == nullptr) return nullptr;
    return static_cast<T*>(static_cast<Base<>*>(anchor_->target));
  }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  /// The target; a ContentFault when there is none.
  T& operator*() const { return require(); }
  T* operator->() const { return &require(); }
  T& require() const {
    T* target = get();
    if (target == nullptr) throwFault("{} is empty", label_ ? label_ : "a reference");
    return *target;
  }

  /// The name the fault message uses ("GamePlayManager.carScore"); set by the type registry.
  void setLabel(const char* label) { label_ = label; }
  const char* label() const { return label_; }

 private:
  std::shared_ptr<LifeAnchor> anchor_;
  const char* label_ = nullptr;
};

using ObjectHandle = Handle<SceneObject>;

}  // namespace engine
