#pragma once
// Timed routines: a component operation that runs across frames and waits between steps.
// Written as a coroutine returning Routine:
//
//   Routine CameraShake::shake() {
//     for (int i = 0; i < 10; ++i) {
//       wobble();
//       co_await waitSeconds(0.05f);   // game time: stands still while paused
//     }
//   }
//
// A routine runs its first step at once when started, then resumes when its wait is over,
// never twice in one frame. A fault inside a step ends the routine and is logged.

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct Wait {
  enum class Kind { NextFrame, GameSeconds, RealSeconds };
  Kind kind = Kind::NextFrame;
  double seconds = 0.0;
};

inline Wait nextFrame() { return {Wait::Kind::NextFrame, 0.0}; }
/// Waits `seconds` of game time (frozen while the time scale is 0).
inline Wait waitSeconds(double seconds) { return {Wait::Kind::GameSeconds, seconds}; }
/// Waits `seconds` of real time, whatever the time scale.
inline Wait waitRealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr fault;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }
    std::suspend_always await_transform(Wait w) {
      wait = w;
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  /// Runs the next step; rethrows a fault raised inside it.
  void resume() {
    if (done()) return;
    handle_.resume();
    if (auto fault = std::exchange(handle_.promise().fault, nullptr)) std::rethrow_exception(fault);
  }
  const Wait& wait() const { return handle_.promise().wait; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
