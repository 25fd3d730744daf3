#pragma once
// Internal to the physics module: the gold magnet's sphere against the boxes around it, answered
// without Bullet's closest-points search for all but the pairs at the edge of the answer.
//
// Bullet measures a sphere as its centre rounded by its radius, and a box as its core (the half
// extents less the margin) rounded by the margin; their distance is the centre's distance to the
// core less both roundings, exact in closed form. Bullet's iterative search reaches it only to
// within its tolerance, so pairs near the depth asked for are left to it.
#include <optional>

class btBoxShape;
class btSphereShape;
class btTransform;

namespace engine {

// True or false when the sphere and the box certainly go into each other deeper than `depth`
// (world units), or certainly do not; nothing within kSphereBoxBand of that edge.
std::optional<bool> SphereAndBoxInterpenetrate(const btSphereShape& sphere, const btTransform& spherePose,
                                               const btBoxShape& box, const btTransform& boxPose, float depth);

// World units either side of the depth asked for, where Bullet's own answer is taken: a hundred
// times the distance its search stops refining at.
inline constexpr float kSphereBoxBand = 1e-3f;

}  // namespace engine
