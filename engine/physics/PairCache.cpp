/*
 * Mirrors the base cache's pairs in partners_, so that one proxy's pairs are found without walking
 * the whole table. Adding a pair lists each proxy under the other, and removing it unlinks both
 * sides before the base drops it.
 */
#include "engine/physics/PairCache.h"

#include <algorithm>

namespace engine {

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
  btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
  // Null when the collision filter refuses the pair, which then must not be listed.
  if (!pair) return nullptr;
  std::vector<btBroadphaseProxy*>& of0 = partners_[proxy0];
  // The base returns the existing pair on a repeated add, so the partner may already be listed.
  if (std::find(of0.begin(), of0.end(), proxy1) == of0.end()) {
    of0.push_back(proxy1);
    partners_[proxy1].push_back(proxy0);
  }
  return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) {
  Unlink(proxy0, proxy1);
  Unlink(proxy1, proxy0);
  return btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  const auto found = partners_.find(proxy);
  if (found == partners_.end()) return;
  // Moved out first, because each removal below unlinks from partners_ and would change the list
  // under the loop.
  const std::vector<btBroadphaseProxy*> partners = std::move(found->second);
  partners_.erase(found);
  for (btBroadphaseProxy* partner : partners) removeOverlappingPair(proxy, partner, dispatcher);
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  const auto found = partners_.find(proxy);
  if (found == partners_.end()) return;
  // Cleaning frees a pair's collision algorithm but keeps the pair, so partners_ stays as it is.
  for (btBroadphaseProxy* partner : found->second)
    if (btBroadphasePair* pair = findPair(proxy, partner)) cleanOverlappingPair(*pair, dispatcher);
}

void PairCache::Unlink(btBroadphaseProxy* proxy, btBroadphaseProxy* partner) {
  const auto found = partners_.find(proxy);
  if (found == partners_.end()) return;
  std::erase(found->second, partner);
  if (found->second.empty()) partners_.erase(found);
}

}  // namespace engine
