#pragma once
// Internal to the physics module: building a scene object's Bullet objects from its colliders and
// body, and carrying them along when the object moves. The ray grid follows every change.
#include "engine/physics/ObjectSlots.h"

namespace engine {

class BulletWorld;
class RayGrid;
class ShapeCache;
struct BodySlot;
struct ColliderSlot;

// Takes the object's Bullet objects out of the world and frees them. A body's velocity is kept in
// its slot for the next Build, and each collider keeps its shape, which a body coming or going
// does not change (a loss gives thousands of cubes a body): whatever changes a shape must
// ForgetShapes before the next Build. The colliders stay in the ray grid, where the next Build
// finds them in place unless they moved: a collider that leaves the world must leave the grid too.
void TearDown(BulletWorld& bullet, ObjectSlots& slots);
// Lets go of the colliders' shapes, after a change of their fields, their scale or their layer.
void ForgetShapes(ObjectSlots& slots);
// Makes and adds the object's Bullet objects from the components' fields and the object's
// transform as they are now: with a body, one rigid body whose compound holds the solid
// colliders, and a ghost for each trigger; without one, a fixed object or a ghost per collider.
// A collider without a shape gets one from `shapes`, shared with other colliders of the same kind
// and size.
void Build(BulletWorld& bullet, RayGrid& grid, ShapeCache& shapes, ObjectSlots& slots);
// When `body`, new on an object with no body yet, may fly bare (see DebrisFlight), makes it the
// object's body flying bare and returns true: its colliders' fixed objects leave the broadphase
// and follow it. Else changes nothing.
bool TakeOffBare(BulletWorld& bullet, ObjectSlots& slots, BodySlot& body);
// Gives a bare body its rigid body, with its pose and velocity, in place of its colliders' own
// objects; it is then added as debris is.
void Land(BulletWorld& bullet, BodySlot& body);
// Moves the own objects of a bare body's colliders to where its pose puts them.
void FollowBarePose(BodySlot& body);
// Moves a collider's own Bullet object to where its scene object now is (same shape).
void Carry(BulletWorld& bullet, RayGrid& grid, ColliderSlot& slot);
// Teleports a body to where its scene object now is, keeping its velocity.
void Carry(BulletWorld& bullet, RayGrid& grid, BodySlot& slot);
// Tells the broadphase and the ray grid where the simulation moved a body.
void Moved(BulletWorld& bullet, RayGrid& grid, BodySlot& slot);

}  // namespace engine
