#include "engine/physics/FixedSet.h"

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

}  // namespace engine
