/*
 * Works out where an object stands in the world from its local values and its chain of parents,
 * and records when that last changed. Setters write a local value and end in Touch, which stamps
 * this transform from one clock shared by all and passes the stamp up to its ancestors.
 * LocalToWorld keeps its matrix until a newer stamp appears between here and the root, so a local
 * value written without a stamp would leave stale matrices at and below it.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  // Scaling the rotation's columns applies scale first, then rotation, then translation: with
  // scale (2, 1, 1) the local point (1, 0, 0) lands two units along the rotated x axis from
  // position.
  Mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position, 1.0f);
  return m;
}

Vec3 ScaleOf(const Mat4& m) { return Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))); }

}  // namespace

const LifeToken& Transform::Life() const { return owner_.Life(); }

void Transform::Touch() {
  lastChange_ = ++changeClock_;
  Transform* child = this;
  // Goes on to the root even past a child already listed, since each ancestor needs the new stamp;
  // child trails t by one step, so each ancestor lists the branch the change came from.
  for (Transform* t = Parent(); t; child = t, t = t->Parent()) {
    t->descendantChange_ = lastChange_;
    child->ListIn(*t);
  }
}

void Transform::ListIn(Transform& parent) {
  if (touchedPlace_ >= 0) return;
  touchedPlace_ = static_cast<int32_t>(parent.touchedChildren_.size());
  parent.touchedChildren_.push_back(this);
}

void Transform::Unlist() {
  Transform* parent = Parent();
  if (touchedPlace_ < 0 || !parent) return;
  std::vector<Transform*>& list = parent->touchedChildren_;
  // The last entry fills the gap: taking A out of [A, B, C] leaves [C, B], with C's place now 0.
  // When this is itself the last entry, the next line rewrites its own place, so the -1 must come
  // at the end.
  list[static_cast<size_t>(touchedPlace_)] = list.back();
  list[static_cast<size_t>(touchedPlace_)]->touchedPlace_ = touchedPlace_;
  list.pop_back();
  touchedPlace_ = -1;
}

void Transform::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  Touch();
}

void Transform::SetLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(rotation);
  Touch();
}

void Transform::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  Touch();
}

Transform* Transform::Parent() const {
  SceneObject* parent = owner_.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

Mat4 Transform::ParentToWorld() const {
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorld() : Mat4(1.0f);
}

Mat4 Transform::LocalToWorld() const {
  // A matrix worked out at clock 7 serves until this transform or an ancestor carries a stamp of 8
  // or more.
  if (worldClock_ != 0 && LastChangeOrMove() <= worldClock_) return world_;
  const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
  const Transform* parent = Parent();
  world_ = parent ? parent->LocalToWorld() * local : local;
  worldClock_ = changeClock_;
  return world_;
}

Vec3 Transform::Position() const {
  const Transform* parent = Parent();
  if (!parent) return localPosition_;
  return Vec3(parent->LocalToWorld() * glm::vec4(localPosition_, 1.0f));
}

Quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetPosition(Vec3 worldPosition) {
  const Transform* parent = Parent();
  // Undoes the parent's whole matrix: under an unrotated parent at x = 10 with scale 2, world x =
  // 14 is stored as (14 - 10) / 2 = 2.
  localPosition_ = parent ? Vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(worldPosition, 1.0f)) : worldPosition;
  Touch();
}

void Transform::SetRotation(Quat worldRotation) {
  const Transform* parent = Parent();
  localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation);
  Touch();
}

void Transform::SetPositionAndRotation(Vec3 worldPosition, Quat worldRotation) {
  SetPosition(worldPosition);
  SetRotation(worldRotation);
}

Vec3 Transform::Right() const { return Rotation() * kRight; }
Vec3 Transform::Up() const { return Rotation() * kUp; }
Vec3 Transform::Forward() const { return Rotation() * kForward; }

void Transform::RotateLocal(Vec3 axis, float degrees) {
  SetLocalRotation(localRotation_ * RotationAboutAxis(axis, degrees));
}

int Transform::ChildCount() const { return static_cast<int>(owner_.Children().size()); }

Transform& Transform::Child(int index) const {
  return owner_.Children().at(static_cast<size_t>(index))->GetTransform();
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == Parent()) return;
  // The old parent's matrix once, not once for each of the three (a loss unparents thousands).
  const bool parented = Parent() != nullptr;
  // The world values are taken before Reparent, because afterwards Parent() and Rotation() answer
  // for the new parent.
  const Mat4 parentToWorld = ParentToWorld();
  const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
  const Vec3 worldPosition = parented ? Vec3(parentToWorld * glm::vec4(localPosition_, 1.0f)) : localPosition_;
  const Quat worldRotation = Rotation();
  const Vec3 worldScale = ScaleOf(parented ? parentToWorld * local : local);
  owner_.GetEngine().Reparent(owner_, parent ? &parent->Object() : nullptr);
  if (keepWorld) {
    SetPositionAndRotation(worldPosition, worldRotation);
    const Vec3 parentScale = parent ? ScaleOf(parent->LocalToWorld()) : Vec3(1.0f);
    // Written straight to the field, so the Touch below has to stamp it. A world scale of 6 under
    // a parent scaled by 2 becomes 3.
    localScale_ = worldScale / parentScale;
  }
  Touch();
}

uint64_t Transform::LastChangeOrMove() const {
  uint64_t stamp = std::max(lastChange_, reparented_);
  for (const Transform* t = Parent(); t; t = t->Parent()) stamp = std::max({stamp, t->lastChange_, t->reparented_});
  return stamp;
}

uint64_t Transform::LastChange() const {
  uint64_t stamp = lastChange_;
  for (const Transform* t = Parent(); t; t = t->Parent()) stamp = std::max(stamp, t->lastChange_);
  return stamp;
}

}  // namespace engine
