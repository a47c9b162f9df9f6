#pragma once
// The bot's map of where the dinosaur can stand: a grid of 1 m cells over the level, read once
// from the static colliders of the scene. A cell is walkable when there is ground at the
// dinosaur's feet, nothing solid at its body's height, no water over it, and all of that for
// the dinosaur's clearance round it, so a path through walkable cells never brushes a wall or
// steps off a pier. Moving things (bodies: vehicles, animals, the dinosaur) are not on it.

#include "engine/core/scene.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace autoplay {

class WalkMap {
 public:
  /// Maps `halfExtent` metres round `centre`, for a dinosaur whose feet are at `centre.y`,
  /// keeping `clearance` metres from anything it must not touch. `ignore` is the dinosaur.
  WalkMap(const engine::Scene& scene, const engine::SceneObject& ignore, glm::vec3 centre, float halfExtent,
          float clearance);

  bool walkable(glm::vec3 point) const;
  /// Metres from `point` to the nearest cell the dinosaur must not stand on.
  float clearanceAt(glm::vec3 point) const;
  /// Corner points of a short walk from `from` to `to` (both walkable), or none when there is
  /// no way. The last point is `to`.
  std::optional<std::vector<glm::vec3>> path(glm::vec3 from, glm::vec3 to);
  /// A straight walk from `a` to `b` stays on walkable cells.
  bool clearLine(glm::vec3 a, glm::vec3 b) const;
  /// The walkable cell centre nearest `point`, within `radius` metres.
  std::optional<glm::vec3> nearestWalkable(glm::vec3 point, float radius) const;

  static constexpr float kCell = 1.0f;

 private:
  int index(int x, int z) const { return z * size_ + x; }
  bool inside(int x, int z) const { return x >= 0 && z >= 0 && x < size_ && z < size_; }
  glm::ivec2 cellOf(glm::vec3 point) const;
  glm::vec3 centreOf(int x, int z) const;
  // Distances run between cell centres: half a cell more keeps the clearance to the edge itself.
  bool walkableCell(int x, int z) const { return inside(x, z) && distance_[index(x, z)] >= clearance_ + 0.5f * kCell; }
  void rasterise(const engine::Scene& scene, const engine::SceneObject& ignore);
  void measureDistances();

  glm::vec3 origin_;  // the corner of cell (0, 0)
  int size_;
  float feet_;
  float clearance_;
  std::vector<unsigned char> blocked_;
  std::vector<float> distance_;  // metres to the nearest blocked cell
  // Scratch of the path search, kept between searches. A cell's cost and way in are read only
  // where visitMark_ says this search wrote them, so they are never cleared: a search touches
  // the memory of the few cells it visits, not the whole grid's.
  std::unique_ptr<float[]> cost_;
  std::unique_ptr<int[]> cameFrom_;
  std::vector<unsigned> visitMark_;
  unsigned search_ = 0;
};

}  // namespace autoplay
