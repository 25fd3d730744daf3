#pragma once
// Internal to the physics module: a cheap, certain answer for most box pairs of the trigger scan.
//
// Bullet's exact test of two boxes (closest points, then penetration by expanding polytope) treats
// each box as its core (the half extents less the margin) rounded by the margin. That rounded box
// lies between the core and the full box, so its depth of interpenetration lies between the
// cores' and the full boxes', each exact by separating axes and a few dozen multiplications.
// When both fall on the same side of the depth asked for, the exact test cannot say otherwise.
#include <optional>

class btBoxShape;
class btTransform;

namespace engine {

// True or false when the boxes certainly go into each other deeper than `depth`, or certainly do
// not; nothing when only the exact test can tell (within a margin of the answer's edge).
std::optional<bool> BoxesInterpenetrate(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b,
                                        const btTransform& poseB, float depth);

}  // namespace engine
