#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent.
#include <cstdint>
#include <vector>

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
  // Calls `visit` for each child set, or with a set below it, since the last call (and each
  // child adopted since), once each and in no set order, then forgets them: a mirror reaches
  // the one changed cube among a spawner's thousands without looking at the others. Only a
  // subtree the mirror skips (DescendantChange not past its clock) may keep stale entries.
  template <class F>
  void ForEachTouchedChild(F&& visit) {
    // By place: a visit may touch a child again, which lists it anew at the end.
    for (size_t i = 0; i < touchedChildren_.size(); ++i) {
      Transform& child = *touchedChildren_[i];
      child.touchedPlace_ = -1;
      visit(child);
    }
    touchedChildren_.clear();
  }
  void ForgetTouchedChildren() {
    for (Transform* child : touchedChildren_) child->touchedPlace_ = -1;
    touchedChildren_.clear();
  }

 private:
  friend class Engine;
  void Touch();
  // The object was put under another parent (a built tree adopted, a move) without a stamp of
  // its own: the world matrices kept at and below it are stale, and nothing else's.
  void MarkReparented() { reparented_ = ++changeClock_; }
  // The newest change or move in this transform and its ancestors.
  uint64_t LastChangeOrMove() const;
  // Into `parent`'s touched children, unless there already; out of its parent's.
  void ListIn(Transform& parent);
  void Unlist();

  SceneObject& owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = IdentityRotation();
  Vec3 localScale_{1.0f};
  uint64_t lastChange_ = 0;
  uint64_t descendantChange_ = 0;
  uint64_t reparented_ = 0;                  // the change clock when the object last came under a parent
  std::vector<Transform*> touchedChildren_;  // see ForEachTouchedChild
  int32_t touchedPlace_ = -1;                // in the parent's touchedChildren_; -1: not there
  // The last LocalToWorld, kept while neither this transform nor an ancestor has changed or moved
  // to another parent since: a camera, a follow target and a margins box read theirs every frame.
  mutable Mat4 world_{1.0f};
  mutable uint64_t worldClock_ = 0;  // the change clock when world_ was worked out; 0: never
  static inline uint64_t changeClock_ = 0;
};

}  // namespace engine
