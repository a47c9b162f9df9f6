#pragma once
// A field of a collider or a body that notes its own changes. It reads and is written like
// the plain value it holds (`box.size = {1, 2, 1}`, `if (body.isKinematic)`, `radius.get()`
// where a template wants the value itself), and a write that changes the value counts in
// physicsFieldChanges(). The physics world compares its colliders' and bodies' fields with
// what it built them from only when that count moved since its last look: most steps of a
// level change no field, and comparing every collider and body twice a step was a large
// part of what the world cost around Bullet.

#include "engine/core/type_registry.h"

#include <cstdint>

namespace engine {

/// Writes that changed a collider's or body's field, in any scene, since the process began.
std::uint64_t physicsFieldChanges();

namespace physics_detail {
void notePhysicsFieldChange();
}

template <typename T>
class PhysicsField {
 public:
  PhysicsField() = default;
  PhysicsField(const T& value) : value_(value) {}  // implicit: reads like the plain field
  PhysicsField(const PhysicsField&) = default;
  PhysicsField& operator=(const T& value) {
    // NaN never equals itself, so a NaN written counts as a change: the world then looks.
    if (!(value_ == value)) {
      value_ = value;
      physics_detail::notePhysicsFieldChange();
    }
    return *this;
  }
  PhysicsField& operator=(const PhysicsField& other) { return *this = other.value_; }

  operator const T&() const { return value_; }  // implicit: reads like the plain field
  const T& get() const { return value_; }
  /// A vector's components: `box.size->x`.
  const T* operator->() const { return &value_; }

  friend bool operator==(const PhysicsField& a, const PhysicsField& b) { return a.value_ == b.value_; }
  friend bool operator==(const PhysicsField& a, const T& b) { return a.value_ == b; }

 private:
  T value_{};
};

/// Scene files, scripts and dumps read and write a physics field as its plain value.
template <typename T>
struct FieldCodec<PhysicsField<T>> {
  static std::string typeName() { return FieldCodec<T>::typeName(); }
  static Json toJson(const PhysicsField<T>& v) { return FieldCodec<T>::toJson(v.get()); }
  static void fromJson(PhysicsField<T>& out, const Json& in, const ReferenceResolver* resolver) {
    T value = out.get();
    FieldCodec<T>::fromJson(value, in, resolver);
    out = value;
  }
};

}  // namespace engine
