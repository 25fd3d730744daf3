#include "engine/physics/FixedSet.h"

#include <cstdint>

namespace engine {

namespace {

constexpr int kFixedStage = btDbvtBroadphase::STAGECOUNT;  // Bullet's stage number of the fixed tree

// Bullet's stage lists: doubly linked through links[0] (previous) and links[1] (next).
void Unlink(btDbvtProxy& item, btDbvtProxy*& list) {
  if (item.links[0])
    item.links[0]->links[1] = item.links[1];
  else
    list = item.links[1];
  if (item.links[1]) item.links[1]->links[0] = item.links[0];
}

void PushFront(btDbvtProxy& item, btDbvtProxy*& list) {
  item.links[0] = nullptr;
  item.links[1] = list;
  if (list) list->links[0] = &item;
  list = &item;
}

}  // namespace

void SettleInFixedSet(btDbvtBroadphase& broadphase, btBroadphaseProxy& handle) {
  auto& proxy = static_cast<btDbvtProxy&>(handle);
  if (proxy.stage == kFixedStage) return;
  Unlink(proxy, broadphase.m_stageRoots[proxy.stage]);
  PushFront(proxy, broadphase.m_stageRoots[kFixedStage]);
  broadphase.m_sets[0].remove(proxy.leaf);
  proxy.leaf = broadphase.m_sets[1].insert(btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax), &proxy);
  proxy.stage = kFixedStage;
}

namespace {

// Nodes and proxies freed per TakeOut while an old tree is being freed: a small part of a step.
constexpr size_t kFreedPerTakeOut = 4096;

}  // namespace

RetiredProxies::~RetiredProxies() {
  // The broadphase goes with its trees, which still hold any proxy retired since the last TakeOut
  // as a leaf; its tree frees the leaves, not the proxies.
  unfreed_.insert(unfreed_.end(), retired_.begin(), retired_.end());
  FreeSlice(SIZE_MAX);
}

void RetiredProxies::Retire(btBroadphaseProxy& proxy) {
  proxy.m_clientObject = nullptr;
  proxy.m_collisionFilterGroup = 0;
  proxy.m_collisionFilterMask = 0;
  retired_.push_back(&proxy);
}

void RetiredProxies::TakeOut(btDbvtBroadphase& broadphase) {
  FreeSlice(kFreedPerTakeOut);
  if (retired_.empty()) return;
  btDbvt& fixed = broadphase.m_sets[1];
  btDbvtProxy*& stage = broadphase.m_stageRoots[kFixedStage];
  for (btBroadphaseProxy* proxy : retired_) Unlink(*static_cast<btDbvtProxy*>(proxy), stage);
  if (2 * retired_.size() > size_t(fixed.m_leaves)) {
    if (fixed.m_root) oldNodes_.push_back(fixed.m_root);
    fixed.m_root = nullptr;
    fixed.m_leaves = 0;
    for (btDbvtProxy* proxy = stage; proxy; proxy = proxy->links[1])
      proxy->leaf = fixed.insert(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax), proxy);
  } else {
    for (btBroadphaseProxy* proxy : retired_) fixed.remove(static_cast<btDbvtProxy*>(proxy)->leaf);
  }
  unfreed_.insert(unfreed_.end(), retired_.begin(), retired_.end());
  retired_.clear();
  broadphase.m_needcleanup = true;
}

void RetiredProxies::FreeSlice(size_t count) {
  for (; count > 0 && !oldNodes_.empty(); --count) {
    btDbvtNode* node = oldNodes_.back();
    oldNodes_.pop_back();
    if (node->isinternal()) oldNodes_.insert(oldNodes_.end(), {node->childs[0], node->childs[1]});
    btAlignedFree(node);
  }
  for (; count > 0 && !unfreed_.empty(); --count) {
    btAlignedFree(unfreed_.back());
    unfreed_.pop_back();
  }
}

}  // namespace engine
