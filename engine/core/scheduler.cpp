#include "engine/core/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

#include <algorithm>

namespace engine {
namespace {
// Sums of frame times drift by a few ulps; a call due "at 3 s" must fire in the frame that
// reaches 3 s, not one frame later.
constexpr double kTimeEpsilon = 1e-6;

// A component whose object is being removed gets no more calls, even before it is freed.
bool isGone(const Component& c) { return c.isRemoved() || c.object().isRemoved(); }
}  // namespace

void Scheduler::callLater(Component& target, std::string operation, double seconds) {
  calls_.push({clock_.gameTime() + std::max(0.0, seconds), nextOrder_++, Handle<Component>(&target),
               std::move(operation)});
}

std::size_t Scheduler::pendingCalls(const Component& target, std::string_view operation) const {
  // priority_queue hides its container; a copy is fine for a test or script query.
  auto copy = calls_;
  std::size_t n = 0;
  while (!copy.empty()) {
    const auto& call = copy.top();
    n += call.target.get() == &target && call.operation == operation;
    copy.pop();
  }
  return n;
}

void Scheduler::runCall(const DelayedCall& call) {
  Component* target = call.target.get();
  if (target == nullptr || isGone(*target)) return;  // died with its component
  const OperationDescription* op = target->description().operation(call.operation);
  Scene& scene = target->scene();
  if (op == nullptr) {
    logError("delayed call: {} has no operation \"{}\" ({})", target->typeName(), call.operation,
             scene.describe(*target));
    return;
  }
  scene.guarded(*target, "delayed call " + call.operation, [&] { op->call(*target, Json::array(), nullptr); });
}

void Scheduler::suspend(RunningRoutine& r) {
  r.suspendedFrame = clock_.frameCount();
  const Wait& wait = r.routine.wait();
  switch (wait.kind) {
    case Wait::Kind::NextFrame: r.resumeAt = 0; break;
    case Wait::Kind::GameSeconds: r.resumeAt = clock_.gameTime() + wait.seconds; break;
    case Wait::Kind::RealSeconds: r.resumeAt = clock_.realTime() + wait.seconds; break;
  }
}

bool Scheduler::ready(const RunningRoutine& r) const {
  if (clock_.frameCount() <= r.suspendedFrame) return false;  // never twice in one frame
  switch (r.routine.wait().kind) {
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::GameSeconds: return clock_.gameTime() + kTimeEpsilon >= r.resumeAt;
    case Wait::Kind::RealSeconds: return clock_.realTime() + kTimeEpsilon >= r.resumeAt;
  }
  return false;
}

void Scheduler::step(RunningRoutine& r) {
  Component* owner = r.owner.get();
  if (owner == nullptr || isGone(*owner)) {
    r.stopped = true;
    return;
  }
  bool faulted = true;
  owner->scene().guarded(*owner, "routine", [&] {
    r.routine.resume();
    faulted = false;
  });
  if (faulted || r.routine.done()) {
    r.stopped = true;
    return;
  }
  suspend(r);
}

void Scheduler::startRoutine(Component& owner, Routine routine) {
  if (!routine.valid()) return;
  auto& r = routines_.emplace_back(RunningRoutine{Handle<Component>(&owner), std::move(routine), 0, 0.0});
  step(r);
}

void Scheduler::stopRoutines(const Component& owner) {
  for (auto& r : routines_) {
    if (r.owner.get() == &owner) r.stopped = true;
  }
}

void Scheduler::runDue() {
  while (!calls_.empty() && calls_.top().due <= clock_.gameTime() + kTimeEpsilon) {
    DelayedCall call = calls_.top();
    calls_.pop();
    runCall(call);
  }
  // Routines started while this loop runs are appended and resumed from the next frame on.
  for (auto it = routines_.begin(); it != routines_.end(); ++it) {
    if (!it->stopped && it->owner && ready(*it)) step(*it);
  }
  routines_.remove_if([](const RunningRoutine& r) { return r.stopped || !r.owner; });
}

}  // namespace engine
