#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Object() const { return owner_; }
  const LifeToken& Life() const;  // the owner's: a transform lives as long as its object

  // Relative to the parent (to the world for root objects). Scale is per axis, default 1.
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  // World space.
  Vec3 Position() const;
  Quat Rotation() const;
  void SetPosition(Vec3 worldPosition);
  void SetRotation(Quat worldRotation);
  void SetPositionAndRotation(Vec3 worldPosition, Quat worldRotation);
  Vec3 Right() const;    // world direction of local +x
  Vec3 Up() const;       // world direction of local +y
  Vec3 Forward() const;  // world direction of local +z
  Mat4 LocalToWorld() const;
  Mat4 ParentToWorld() const;  // identity for root objects

  // Rotates by `degrees` about `axis`, taken in this object's local space.
  void RotateLocal(Vec3 axis, float degrees);

  Transform* Parent() const;
  int ChildCount() const;
  Transform& Child(int index) const;
  // Moves the object under `parent` (nullptr: to the scene's roots). With keepWorld the world
  // position, rotation and scale stay as they were; otherwise the local values stay.
  void SetParent(Transform* parent, bool keepWorld = true);

  // Change stamps for systems that mirror transforms (physics): a stamp of the world clock
  // that moves whenever this transform or one of its ancestors is set.
  uint64_t LastChange() const;
  // The stamp of the last set of this transform itself, and the newest stamp of any transform
  // below it: a mirror can skip every subtree in which nothing changed since it last looked.
  uint64_t OwnChange() const { return lastChange_; }
  uint64_t DescendantChange() const { return descendantChange_; }
  // Moves this transform's stamp without moving it, for changes that mirrors must notice all the
  // same (a layer change).
  void MarkChanged() { Touch(); }
  static uint64_t ChangeClock() { return changeClock_; }

 private:
  friend class Engine;
  void Touch();
  // Objects were put under another parent (or built trees adopted) without a stamp of their own:
  // every kept world matrix may be stale.
  static void ParentsChanged() { ++parentsEpoch_; }

  SceneObject& owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = IdentityRotation();
  Vec3 localScale_{1.0f};
  uint64_t lastChange_ = 0;
  uint64_t descendantChange_ = 0;
  // The last LocalToWorld, kept while neither this transform, an ancestor nor the hierarchy has
  // changed since: a camera, a follow target and a margins box read theirs every frame.
  mutable Mat4 world_{1.0f};
  mutable uint64_t worldClock_ = 0;  // the change clock when world_ was worked out
  mutable uint64_t worldEpoch_ = 0;  // parentsEpoch_ then; 0: never worked out
  static inline uint64_t changeClock_ = 0;
  static inline uint64_t parentsEpoch_ = 1;
};

}  // namespace engine
