#pragma once
// Delayed calls and timed routines, for every component of the running game. Delayed calls
// name their operation (the contract between content and code: "LevelComplete" after 3 s);
// routines are coroutines (routine.h). Both belong to their component and die with it.
// Game-time waits stand still while the time scale is 0; real-time waits do not.

#include "engine/core/handle.h"
#include "engine/core/routine.h"

#include <cstdint>
#include <list>
#include <queue>
#include <string>
#include <vector>

namespace engine {

class Clock;
class Component;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  void callLater(Component& target, std::string operation, double seconds);
  void startRoutine(Component& owner, Routine routine);
  /// Ends the routines of `owner` (its object was switched off, or it asked).
  void stopRoutines(const Component& owner);

  /// Runs the delayed calls that are due, in due order (ties in the order they were made),
  /// then resumes the routines whose wait is over, in the order they were started.
  void runDue();

  std::size_t pendingCalls() const { return calls_.size(); }
  std::size_t runningRoutines() const { return routines_.size(); }
  /// Pending delayed calls of `operation` on `target` (for tests and scripts).
  std::size_t pendingCalls(const Component& target, std::string_view operation) const;

 private:
  struct DelayedCall {
    double due;
    std::uint64_t order;
    Handle<Component> target;
    std::string operation;
    bool operator>(const DelayedCall& other) const {
      return due != other.due ? due > other.due : order > other.order;
    }
  };
  struct RunningRoutine {
    Handle<Component> owner;
    Routine routine;
    std::uint64_t suspendedFrame;
    double resumeAt;  // game or real seconds, by the wait's kind
    bool stopped = false;
  };

  void runCall(const DelayedCall& call);
  void suspend(RunningRoutine& r);
  bool ready(const RunningRoutine& r) const;
  void step(RunningRoutine& r);

  const Clock& clock_;
  std::priority_queue<DelayedCall, std::vector<DelayedCall>, std::greater<>> calls_;
  std::list<RunningRoutine> routines_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
