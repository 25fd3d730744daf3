#pragma once
// Ambient occlusion between grid cubes: which edges of a cube's faces meet a neighbour standing
// out of that face, so the shader can darken the inside corner there. A plain data step, kept
// apart from GL so it can be checked alone.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace zelvorn_window {

// Bit 4 * face + edge. Faces: 0 +x, 1 -x, 2 +y, 3 -y, 4 +z, 5 -z. The edges of a face run along
// its two other axes in increasing order (i < j): 0 toward +i, 1 toward -i, 2 toward +j, 3
// toward -j. A bit is set when the cell one step out of the face and one step toward the edge
// is taken.
using OcclusionMask = uint32_t;

// One mask per cell of `cells` (integer cell centres of unit cubes), in the same order.
std::vector<OcclusionMask> NeighbourOcclusion(std::span<const engine::Vec3> cells);

}  // namespace zelvorn_window
