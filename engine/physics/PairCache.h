#pragma once
// Internal to the physics module: Bullet's hashed pair cache, plus each proxy's partners, so that
// taking an object out of the world visits its own pairs instead of every pair in the world (a
// loss turns thousands of fixed cubes into bodies, each one a removal).
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <unordered_map>
#include <vector>

namespace engine {

class PairCache final : public btHashedOverlappingPairCache {
 public:
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
  void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

 private:
  void Unlink(btBroadphaseProxy* proxy, btBroadphaseProxy* partner);

  // Kept in the order the pairs came, so that removals run in the same order on every run.
  std::unordered_map<const btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> partners_;
};

}  // namespace engine
