#pragma once
// A small fixture for engine and game tests: a fresh runtime with an in-code scene table, a
// log recorder, and helpers to build scenes in a few lines.

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

class TestGame : public ::testing::Test {
 protected:
  TestGame();
  ~TestGame() override;

  engine::Runtime& runtime() { return *runtime_; }
  engine::Scene& scene() { return runtime_->scene(); }
  /// Adds a scene built by `builder` to the table, under `name`.
  void addScene(const std::string& name, engine::SceneTable::Builder builder);
  engine::SceneObject& object(const std::string& name, engine::SceneObject* parent = nullptr, bool active = true) {
    return scene().createObject(name, parent, active);
  }
  void frames(int n) { runtime_->runFrames(n); }
  void seconds(double s) { runtime_->runSeconds(s); }
  /// Errors logged so far (the recorder keeps every line).
  std::size_t errors() const { return log.count(engine::LogLevel::Error); }

  engine::LogRecorder log;
  engine::SceneTable* table = nullptr;

 private:
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
