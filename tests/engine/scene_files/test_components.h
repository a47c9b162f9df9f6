#pragma once
// Components that exist only to be loaded from the test scenes: one field of every type the
// type descriptions support, a small part for prefabs, and an object that keeps itself alive
// across loads and removes later duplicates of itself.

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace scene_files_test {

struct FieldProbe : engine::Component {
  bool flag = false;
  int count = 0;
  float speed = 0.0f;
  std::string label;
  glm::vec2 size{0.0f};
  glm::vec3 offset{0.0f};
  glm::vec4 color{1.0f};
  engine::ObjectHandle target;
  engine::Handle<FieldProbe> peer;
  std::vector<int> counts;
  std::vector<float> weights;
  std::vector<std::string> words;
  std::vector<glm::vec3> points;
  std::vector<engine::ObjectHandle> targets;
  std::vector<engine::Handle<FieldProbe>> peers;
};

struct Spinner : engine::Component {
  float rate = 1.0f;
  engine::ObjectHandle pivot;
};

/// The first one to be created is the one; a later copy removes its own object in onCreate.
struct SoleSurvivor : engine::Component {
  static engine::Handle<SoleSurvivor> instance;
  std::string label;  // set from the file, so onCreate can tell the copies apart
  std::string labelSeenAtCreate;
  void onCreate() override;
};

}  // namespace scene_files_test
