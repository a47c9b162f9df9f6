#include "app/autoplay/walk_map.h"

#include "app/autoplay/component_type.h"
#include "app/autoplay/oriented_box.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace autoplay {
namespace {

// Heights relative to the dinosaur's feet, metres.
constexpr float kFloorTolerance = 0.6f;  // a top this close to the feet is ground to stand on
constexpr float kBodyHeight = 2.5f;      // anything solid below this over the feet is in the way
constexpr float kNothing = -1e9f;
// Metres kept round an obstacle trigger on top of the clearance: a long dinosaur's body box
// reaches further from its centre than its capsule when it turns.
constexpr float kObstacleMargin = 1.5f;

struct Bounds {
  glm::vec3 low, high;
};

// The component as a collider, or null: the three collider kinds have no subtypes, so their
// descriptions tell them apart without a dynamic_cast (component_type.h).
const engine::Collider* asCollider(const engine::Component& component) {
  if (isA<engine::BoxCollider>(component) || isA<engine::CapsuleCollider>(component) ||
      isA<engine::SphereCollider>(component)) {
    return static_cast<const engine::Collider*>(&component);
  }
  return nullptr;
}

std::optional<Bounds> worldBounds(const engine::Collider& collider) {
  const engine::Transform& t = collider.object().transform();
  glm::vec3 scale = glm::abs(t.lossyScale());
  if (isA<engine::BoxCollider>(collider)) {
    OrientedBox b = worldBox(static_cast<const engine::BoxCollider&>(collider));
    glm::vec3 e = b.worldHalfExtent();
    return Bounds{b.center - e, b.center + e};
  }
  glm::vec3 centre = t.transformPoint(collider.center);
  if (isA<engine::CapsuleCollider>(collider)) {
    const auto& capsule = static_cast<const engine::CapsuleCollider&>(collider);
    glm::vec3 axis(0.0f);
    axis[std::clamp(capsule.axis.get(), 0, 2)] = 1.0f;
    float along = scale[std::clamp(capsule.axis.get(), 0, 2)];
    float radius = capsule.radius * std::max({scale.x, scale.y, scale.z});
    glm::vec3 half = glm::abs(t.rotation() * axis) * std::max(0.0f, capsule.height * 0.5f * along - radius);
    return Bounds{centre - half - glm::vec3(radius), centre + half + glm::vec3(radius)};
  }
  if (isA<engine::SphereCollider>(collider)) {
    float radius = static_cast<const engine::SphereCollider&>(collider).radius * std::max({scale.x, scale.y, scale.z});
    return Bounds{centre - glm::vec3(radius), centre + glm::vec3(radius)};
  }
  return std::nullopt;
}

}  // namespace

WalkMap::WalkMap(const engine::Scene& scene, const engine::SceneObject& ignore, glm::vec3 centre, float halfExtent,
                 float clearance)
    : origin_(centre - glm::vec3(halfExtent, 0.0f, halfExtent)),
      size_(static_cast<int>(std::ceil(2.0f * halfExtent / kCell))),
      feet_(centre.y),
      clearance_(clearance) {
  blocked_.resize(static_cast<std::size_t>(size_) * size_);
  rasterise(scene, ignore);
  measureDistances();
}

glm::ivec2 WalkMap::cellOf(glm::vec3 point) const {
  return {static_cast<int>(std::floor((point.x - origin_.x) / kCell)),
          static_cast<int>(std::floor((point.z - origin_.z) / kCell))};
}

glm::vec3 WalkMap::centreOf(int x, int z) const {
  return {origin_.x + (x + 0.5f) * kCell, feet_, origin_.z + (z + 0.5f) * kCell};
}

// Ground first, then what stands on it: a pier over water is ground, a wall on the ground is
// not. Only colliders without a body count: bodies move.
//
// A cell is footing where some ground's top is under its centre, nothing in the way reaches
// it, and no water comes within 0.1 m of the highest ground's top. The colliders are listed
// first and marked in two passes (ground and what is in the way, then water against the
// ground found), so the map needs no grids of its own for them: the highest ground's top is
// kept in distance_, which measureDistances() then fills afresh. The result is the same
// whatever order the colliders come in.
void WalkMap::rasterise(const engine::Scene& scene, const engine::SceneObject& ignore) {
  struct Marked {
    glm::ivec2 low, high;  // cells, both inclusive
    float top;
    bool water, floor, inTheWay;
  };
  std::vector<Marked> marked;
  scene.forEachObject([&](engine::SceneObject& object) {
    if (!object.activeInHierarchy() || &object == &ignore || object.isDescendantOf(ignore)) return;
    for (const auto& component : object.components()) {
      const engine::Collider* found = asCollider(*component);
      if (found == nullptr || !found->isInWorld()) continue;
      const engine::Collider& collider = *found;
      bool water = collider.isTrigger && (object.compareTag("Water") || collider.attachedObject().compareTag("Water"));
      // Obstacles fail the level at a touch: they are walls to the map, with a margin.
      bool hazard = collider.isTrigger && object.compareTag("obstacle");
      if ((collider.isTrigger && !water && !hazard) || collider.attachedBody() != nullptr) continue;
      auto bounds = worldBounds(collider);
      if (!bounds) continue;
      if (hazard) {
        bounds->low -= glm::vec3(kObstacleMargin, 0.0f, kObstacleMargin);
        bounds->high += glm::vec3(kObstacleMargin, 0.0f, kObstacleMargin);
      }
      float top = bounds->high.y;
      bool floor = !water && !hazard && std::abs(top - feet_) <= kFloorTolerance;
      bool inTheWay = hazard || (!water && top > feet_ + kFloorTolerance && bounds->low.y < feet_ + kBodyHeight);
      if (!water && !floor && !inTheWay) continue;
      // Ground counts where it is under a cell's centre; anything else wherever it reaches.
      glm::vec3 inset = floor ? glm::vec3(0.5f * kCell, 0.0f, 0.5f * kCell) : glm::vec3(0.0f);
      marked.push_back({glm::max(cellOf(bounds->low + inset), glm::ivec2(0)),
                        glm::min(cellOf(bounds->high - inset), glm::ivec2(size_ - 1)), top, water, floor, inTheWay});
    }
  });
  std::vector<float>& floorTop = distance_;
  floorTop.assign(blocked_.size(), kNothing);
  blocked_.assign(blocked_.size(), 0);
  auto eachCell = [&](const Marked& m, auto&& mark) {
    for (int z = m.low.y; z <= m.high.y; ++z) {
      for (int x = m.low.x; x <= m.high.x; ++x) mark(index(x, z));
    }
  };
  for (const Marked& m : marked) {
    if (m.floor) eachCell(m, [&](int i) { floorTop[i] = std::max(floorTop[i], m.top); });
    if (m.inTheWay) eachCell(m, [&](int i) { blocked_[i] = 1; });
  }
  // Water under a deck is no danger; water up to the feet is.
  for (const Marked& m : marked) {
    if (m.water) eachCell(m, [&](int i) { blocked_[i] |= m.top >= floorTop[i] - 0.1f ? 1 : 0; });
  }
  for (std::size_t i = 0; i < blocked_.size(); ++i) {
    if (!(floorTop[i] > kNothing)) blocked_[i] = 1;
  }
}

// Two passes of a chamfer distance over the grid: metres from each cell to the nearest
// blocked one. A cell takes the least of its own value and four neighbours' plus a step
// (left, up and both upper diagonals on the way down; right, down and both lower diagonals
// on the way back; the map's edge counts as half a cell away).
//
// Two things keep this cheap without changing a bit of the result. Blocked cells are 0 and
// stay 0, so only the box round the open cells is walked: cells outside it are all blocked,
// and those inside read them as the 0 they are. And each row takes its candidates from the
// row before first, cell by cell independently (the compiler vectorises that), then walks
// along the row for the neighbour just done: the least of the same candidates, each summed
// the same way, in whichever order, is the same float.
void WalkMap::measureDistances() {
  const float far = std::numeric_limits<float>::max() / 4;
  const float straight = kCell, diagonal = kCell * std::sqrt(2.0f), edge = straight * 0.5f;
  distance_.resize(blocked_.size());
  int lowX = size_, highX = -1, lowZ = size_, highZ = -1;
  for (int z = 0; z < size_; ++z) {
    for (int x = 0; x < size_; ++x) {
      bool blocked = blocked_[index(x, z)] != 0;
      distance_[index(x, z)] = blocked ? 0.0f : far;
      if (!blocked)
        lowX = std::min(lowX, x), highX = std::max(highX, x), lowZ = std::min(lowZ, z), highZ = std::max(highZ, z);
    }
  }
  if (highX < 0) return;  // nowhere to stand
  // The row before (`other`, none past the map's edge), straight across and both diagonals.
  auto fromRow = [&](float* row, const float* other) {
    if (other == nullptr) {
      for (int x = lowX; x <= highX; ++x) row[x] = std::min(row[x], edge);
      return;
    }
    for (int x = lowX; x <= highX; ++x) {
      float d = std::min(row[x], other[x] + straight);
      d = std::min(d, x > 0 ? other[x - 1] + diagonal : edge);
      row[x] = std::min(d, x + 1 < size_ ? other[x + 1] + diagonal : edge);
    }
  };
  for (int z = lowZ; z <= highZ; ++z) {
    float* row = &distance_[index(0, z)];
    fromRow(row, z > 0 ? row - size_ : nullptr);
    row[lowX] = std::min(row[lowX], lowX > 0 ? row[lowX - 1] + straight : edge);
    for (int x = lowX + 1; x <= highX; ++x) row[x] = std::min(row[x], row[x - 1] + straight);
  }
  for (int z = highZ; z >= lowZ; --z) {
    float* row = &distance_[index(0, z)];
    fromRow(row, z + 1 < size_ ? row + size_ : nullptr);
    row[highX] = std::min(row[highX], highX + 1 < size_ ? row[highX + 1] + straight : edge);
    for (int x = highX - 1; x >= lowX; --x) row[x] = std::min(row[x], row[x + 1] + straight);
  }
}

bool WalkMap::walkable(glm::vec3 point) const {
  glm::ivec2 c = cellOf(point);
  return walkableCell(c.x, c.y);
}

float WalkMap::clearanceAt(glm::vec3 point) const {
  glm::ivec2 c = cellOf(point);
  return inside(c.x, c.y) ? distance_[index(c.x, c.y)] : 0.0f;
}

bool WalkMap::clearLine(glm::vec3 a, glm::vec3 b) const {
  float length = glm::length(glm::vec2(b.x - a.x, b.z - a.z));
  int steps = std::max(1, static_cast<int>(std::ceil(length / (kCell * 0.5f))));
  for (int i = 0; i <= steps; ++i) {
    if (!walkable(a + (b - a) * (static_cast<float>(i) / steps))) return false;
  }
  return true;
}

std::optional<glm::vec3> WalkMap::nearestWalkable(glm::vec3 point, float radius) const {
  glm::ivec2 c = cellOf(point);
  int r = static_cast<int>(std::ceil(radius / kCell));
  std::optional<glm::vec3> best;
  float bestDistance = radius;
  for (int z = c.y - r; z <= c.y + r; ++z) {
    for (int x = c.x - r; x <= c.x + r; ++x) {
      if (!walkableCell(x, z)) continue;
      glm::vec3 centre = centreOf(x, z);
      float d = glm::length(glm::vec2(centre.x - point.x, centre.z - point.z));
      if (d <= bestDistance) best = centre, bestDistance = d;
    }
  }
  return best;
}

// A* over the 8-connected grid; cells near walls cost a little more, so paths keep to the
// middle of a street or a pier. Then the corners a straight walk can skip are dropped.
std::optional<std::vector<glm::vec3>> WalkMap::path(glm::vec3 from, glm::vec3 to) {
  glm::ivec2 start = cellOf(from), goal = cellOf(to);
  if (!walkableCell(goal.x, goal.y)) return std::nullopt;
  if (!walkableCell(start.x, start.y)) {
    auto near = nearestWalkable(from, 3.0f);
    if (!near) return std::nullopt;
    start = cellOf(*near);
  }
  if (!cost_) {
    cost_ = std::make_unique_for_overwrite<float[]>(blocked_.size());
    cameFrom_ = std::make_unique_for_overwrite<int[]>(blocked_.size());
    visitMark_.assign(blocked_.size(), 0);
  }
  ++search_;
  auto heuristic = [&](int x, int z) {
    float dx = std::abs(x - goal.x), dz = std::abs(z - goal.y);
    return kCell * (std::max(dx, dz) + (std::sqrt(2.0f) - 1.0f) * std::min(dx, dz));
  };
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  int startIndex = index(start.x, start.y), goalIndex = index(goal.x, goal.y);
  visitMark_[startIndex] = search_;
  cost_[startIndex] = 0.0f;
  cameFrom_[startIndex] = -1;
  open.push({heuristic(start.x, start.y), startIndex});
  bool found = false;
  int expansions = 0;
  constexpr int kMaxExpansions = 120000;
  while (!open.empty() && expansions++ < kMaxExpansions) {
    auto [priority, current] = open.top();
    open.pop();
    if (current == goalIndex) {
      found = true;
      break;
    }
    int cx = current % size_, cz = current / size_;
    if (priority > cost_[current] + heuristic(cx, cz) + 1e-3f) continue;  // a stale entry
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dz == 0) continue;
        int nx = cx + dx, nz = cz + dz;
        if (!walkableCell(nx, nz)) continue;
        if (dx != 0 && dz != 0 && (!walkableCell(cx + dx, cz) || !walkableCell(cx, cz + dz))) continue;
        int next = index(nx, nz);
        float nearWall = std::max(0.0f, clearance_ + 2.0f - distance_[next]);
        float step = kCell * ((dx != 0 && dz != 0) ? std::sqrt(2.0f) : 1.0f) * (1.0f + 0.5f * nearWall);
        float through = cost_[current] + step;
        if (visitMark_[next] == search_ && through >= cost_[next]) continue;
        visitMark_[next] = search_;
        cost_[next] = through;
        cameFrom_[next] = current;
        open.push({through + heuristic(nx, nz), next});
      }
    }
  }
  if (!found) return std::nullopt;
  std::vector<glm::vec3> cells;
  for (int at = goalIndex; at != -1; at = cameFrom_[at]) cells.push_back(centreOf(at % size_, at / size_));
  std::reverse(cells.begin(), cells.end());
  cells.back() = glm::vec3(to.x, feet_, to.z);
  std::vector<glm::vec3> corners;
  glm::vec3 here = glm::vec3(from.x, feet_, from.z);
  std::size_t i = 0;
  while (i + 1 < cells.size()) {
    std::size_t farthest = i + 1;
    while (farthest + 1 < cells.size() && clearLine(here, cells[farthest + 1])) ++farthest;
    corners.push_back(cells[farthest]);
    here = cells[farthest];
    i = farthest;
  }
  if (corners.empty()) corners.push_back(cells.back());
  return corners;
}

}  // namespace autoplay
