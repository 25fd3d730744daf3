/*
 * Works out, for each cell, which edges of its six faces have a neighbour diagonally outside.
 * Positions are first rounded into a set, so each lookup is a search by whole coordinates; masks
 * come back in input order.
 */
#include "app/window/NeighbourOcclusion.h"

#include <cmath>
#include <set>
#include <tuple>

namespace zelvorn_window {

namespace {

using Cell = std::tuple<int, int, int>;

Cell CellOf(engine::Vec3 p) {
  return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), static_cast<int>(std::lround(p.z))};
}

}  // namespace

std::vector<OcclusionMask> NeighbourOcclusion(std::span<const engine::Vec3> cells) {
  std::set<Cell> taken;
  for (const engine::Vec3& c : cells) taken.insert(CellOf(c));
  std::vector<OcclusionMask> masks;
  masks.reserve(cells.size());
  for (const engine::Vec3& c : cells) {
    const auto [x, y, z] = CellOf(c);
    OcclusionMask mask = 0;
    for (int face = 0; face < 6; ++face) {
      const int axis = face / 2;
      int out[3] = {0, 0, 0};
      out[axis] = face % 2 == 0 ? 1 : -1;
      // The two axes that lie in the face; edges 0 and 1 step along i, edges 2 and 3 along j.
      const int i = axis == 0 ? 1 : 0;
      const int j = axis == 2 ? 1 : 2;
      for (int edge = 0; edge < 4; ++edge) {
        int step[3] = {out[0], out[1], out[2]};
        step[edge < 2 ? i : j] += edge % 2 == 0 ? 1 : -1;
        // Face 2 (+y) with edge 1 (-x) tests (x - 1, y + 1, z) and sets bit 9.
        if (taken.contains({x + step[0], y + step[1], z + step[2]})) mask |= OcclusionMask{1} << (4 * face + edge);
      }
    }
    masks.push_back(mask);
  }
  return masks;
}

}  // namespace zelvorn_window
