#pragma once
// Bullet's tree broadphase keeps two trees: one for what moves and a fixed one, into which it
// moves a proxy that has not moved for two steps, one stage at a time. A level's thousands of
// cubes would all make that move in the same early step, a stall of many milliseconds; a collider
// with no body goes there at once instead. A proxy in the fixed tree that moves goes back by
// Bullet's own rule (setAabb).
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <vector>

namespace engine {

// Moves `proxy`, one of `broadphase`'s, from its moving tree into its fixed one; a proxy already
// there stays.
void SettleInFixedSet(btDbvtBroadphase& broadphase, btBroadphaseProxy& proxy);

// Fixed proxies whose objects left the world. Each meets nothing from the moment it retires (no
// client object, no filter group or mask) and leaves the fixed tree with the others at the next
// TakeOut, which must come before anything that reads client objects walks the tree.
class RetiredProxies {
 public:
  RetiredProxies() = default;
  ~RetiredProxies();
  RetiredProxies(const RetiredProxies&) = delete;
  RetiredProxies& operator=(const RetiredProxies&) = delete;

  void Retire(btBroadphaseProxy& proxy);
  // Takes the retired proxies out of `broadphase`'s fixed tree. When they are most of it (a loss
  // turns every cube into a body), the tree is built anew from the rest, and the old one's nodes
  // and the retired proxies are freed a slice per call instead of all in one step.
  void TakeOut(btDbvtBroadphase& broadphase);

 private:
  void FreeSlice(size_t count);

  std::vector<btBroadphaseProxy*> retired_;  // still in the tree
  std::vector<btDbvtNode*> oldNodes_;        // roots of old subtrees still to free
  std::vector<btBroadphaseProxy*> unfreed_;  // out of the tree, still to free
};

}  // namespace engine
