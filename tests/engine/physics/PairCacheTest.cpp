// The pair cache's per-proxy index against what is really in the cache: removing or cleaning
// one proxy's pairs leaves every other pair as it was.
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/PairCache.h"

namespace {

TEST(PairCache, TakingOneProxyOutLeavesTheOtherPairs) {
  engine::PairCache cache;
  std::array<btBroadphaseProxy, 4> proxies{};
  for (int i = 0; i < 4; ++i) {
    proxies[size_t(i)].m_uniqueId = i + 1;
    proxies[size_t(i)].m_collisionFilterGroup = 1;
    proxies[size_t(i)].m_collisionFilterMask = 1;
  }
  auto [a, b, c, d] = std::tie(proxies[0], proxies[1], proxies[2], proxies[3]);
  cache.addOverlappingPair(&a, &b);
  cache.addOverlappingPair(&a, &c);
  cache.addOverlappingPair(&b, &a);  // the same pair again, the other way round
  cache.addOverlappingPair(&c, &d);
  ASSERT_EQ(cache.getNumOverlappingPairs(), 3);

  cache.removeOverlappingPair(&c, &d, nullptr);  // the way the broadphase ends a single pair
  cache.cleanProxyFromPairs(&a, nullptr);
  EXPECT_EQ(cache.getNumOverlappingPairs(), 2);

  cache.removeOverlappingPairsContainingProxy(&a, nullptr);
  EXPECT_EQ(cache.getNumOverlappingPairs(), 0);
  cache.addOverlappingPair(&b, &d);
  cache.addOverlappingPair(&c, &d);
  cache.removeOverlappingPairsContainingProxy(&b, nullptr);
  EXPECT_EQ(cache.getNumOverlappingPairs(), 1);
  EXPECT_EQ(cache.findPair(&b, &d), nullptr);
  EXPECT_NE(cache.findPair(&d, &c), nullptr);
}

}  // namespace
