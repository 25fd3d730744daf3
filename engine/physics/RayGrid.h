#pragma once
// Internal to the physics module: a uniform grid over the colliders' world AABBs, walked cell by
// cell along a ray so that short rays among many colliders only look at their neighbourhood.
// (Bullet's broadphase tree costs about a microsecond per short ray among a thousand cubes.)
#include <LinearMath/btVector3.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

struct ColliderSlot;

// Where a collider sits in the grid; kept in its slot.
struct GridCells {
  int min[3] = {0, 0, 0};  // cell coordinates, inclusive
  int max[3] = {0, 0, 0};
  bool placed = false;
  bool oversized = false;  // in the list every ray looks at
  uint64_t lastQuery = 0;  // the last ray that looked at it: a collider in several cells is tested once
};

class RayGrid {
 public:
  static constexpr float kCellSize = 1.0f;  // world units
  static constexpr int kMaxCells = 64;      // colliders over more cells than this go in one list

  // Puts the collider in the cells its world AABB touches (moving it if it was placed).
  void Place(ColliderSlot& slot, const btVector3& aabbMin, const btVector3& aabbMax);
  void Remove(ColliderSlot& slot);

  // Offers every collider the ray from `origin` along unit `direction` may meet within
  // `maxDistance` to `offer`, nearest cells first, each collider once. `offer` returns the
  // distance of the best hit so far (infinity while none): the walk stops once no unvisited cell
  // can hold a nearer one.
  void Walk(const btVector3& origin, const btVector3& direction, float maxDistance,
            const std::function<float(ColliderSlot&)>& offer);

 private:
  struct Cell {
    int x, y, z;
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  struct CellHash {
    size_t operator()(const Cell& c) const;
  };

  void ForEachCell(const GridCells& cells, const std::function<void(const Cell&)>& visit) const;

  // Lookups only: no result depends on the order of the map.
  std::unordered_map<Cell, std::vector<ColliderSlot*>, CellHash> cells_;
  std::vector<ColliderSlot*> oversized_;
  int occupiedMin_[3] = {0, 0, 0};  // every cell ever used lies in here (it only grows)
  int occupiedMax_[3] = {-1, -1, -1};
  uint64_t query_ = 0;
};

}  // namespace engine
