#pragma once
// Bullet's tree broadphase keeps two trees: one for what moves and a fixed one, into which it
// moves a proxy that has not moved for two steps, one stage at a time. A level's thousands of
// cubes would all make that move in the same early step, a stall of many milliseconds; a collider
// with no body goes there at once instead. A proxy in the fixed tree that moves goes back by
// Bullet's own rule (setAabb).
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {

// Moves `proxy`, one of `broadphase`'s, from its moving tree into its fixed one; a proxy already
// there stays.
void SettleInFixedSet(btDbvtBroadphase& broadphase, btBroadphaseProxy& proxy);

}  // namespace engine
