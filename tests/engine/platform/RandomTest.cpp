/*
 * Checks the random generator for a fixed sequence per seed, for the bounds and evenness of its
 * ranges, and for the swapping of the shared source. The statistical tests use fixed seeds, so
 * their counts are the same in every run and the tolerances cannot fail by chance. The last test
 * installs a counting source behind SharedRandom and then puts the engine's own back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/platform/Random.h"

namespace engine {
namespace {

// Takes the generator by reference and moves it on by count draws, so a second call continues the
// sequence unless the generator is seeded again.
std::vector<std::uint32_t> FirstBits(Random& random, int count) {
  std::vector<std::uint32_t> bits;
  for (int i = 0; i < count; ++i) {
    bits.push_back(random.NextBits());
  }
  return bits;
}

// The published output of the PCG reference demo (seed 42, stream 54): a change here
// changes every recorded trace.
TEST(RandomTest, DefaultSeedReproducesThePcgReferenceOutput) {
  const std::vector<std::uint32_t> reference = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  Random unseeded;
  Random seeded(Random::kDefaultSeed);

  EXPECT_EQ(FirstBits(unseeded, 6), reference);
  EXPECT_EQ(FirstBits(seeded, 6), reference);
}

TEST(RandomTest, SeedRestartsTheSequence) {
  Random random(7);
  const std::vector<std::uint32_t> first = FirstBits(random, 8);
  random.Seed(7);
  EXPECT_EQ(FirstBits(random, 8), first);
  random.Seed(8);
  EXPECT_NE(FirstBits(random, 8), first);
}

TEST(RandomTest, IntegerRangeStaysWithinItsBounds) {
  struct Case {
    std::int32_t min;
    std::int32_t maxExclusive;
  };
  constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
  // The cases include a range of one value, both ends of the 32-bit integers, and a span of 2^32 -
  // 1 that does not fit a signed 32-bit difference.
  for (const Case& c : {Case{0, 1}, Case{-3, 4}, Case{10, 12}, Case{kLowest, kHighest}, Case{kHighest - 1, kHighest},
                        Case{kLowest, kLowest + 2}}) {
    Random random(c.min ^ c.maxExclusive);
    for (int i = 0; i < 2000; ++i) {
      const std::int32_t value = random.Range(c.min, c.maxExclusive);
      ASSERT_GE(value, c.min) << "range [" << c.min << ", " << c.maxExclusive << ")";
      ASSERT_LT(value, c.maxExclusive) << "range [" << c.min << ", " << c.maxExclusive << ")";
    }
  }
}

TEST(RandomTest, EmptyIntegerRangeGivesItsMinimumWithoutDrawing) {
  Random random;
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, -3), 5);
  Random untouched;
  // Both generators start from the default seed, so equal bits here show that the two empty ranges
  // used up no draw.
  EXPECT_EQ(random.NextBits(), untouched.NextBits());
}

TEST(RandomTest, IntegerRangeIsUniform) {
  Random random(2024);
  std::array<int, 6> counts{};
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) {
    ++counts[static_cast<std::size_t>(random.Range(0, 6))];
  }
  for (int count : counts) {
    // Each face is expected 10000 times and may be off by 500, which is 5 percent.
    EXPECT_NEAR(count, kDraws / 6, kDraws / 6 / 20);
  }
}

// For a span of 3 * 2^30 a modulo reduction would put half of all draws in the lowest
// third; an unbiased one puts a third there.
TEST(RandomTest, IntegerRangeHasNoModuloBiasOnHugeSpans) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kThird = 1 << 30;
  // The product is taken in 64 bits because 3 * 2^30 overflows 32. The sum, -2^31 + 3 * 2^30 =
  // 2^30, fits again.
  constexpr std::int32_t kMaxExclusive = kMin + 3 * static_cast<std::int64_t>(kThird);
  Random random(99);
  int inLowestThird = 0;
  constexpr int kDraws = 30000;
  for (int i = 0; i < kDraws; ++i) {
    if (random.Range(kMin, kMaxExclusive) < kMin + kThird) {
      ++inLowestThird;
    }
  }
  // An even spread gives about 10000 with 600 allowed either way, far from the 15000 or so of a
  // modulo reduction.
  EXPECT_NEAR(inLowestThird, kDraws / 3, kDraws / 50);
}

TEST(RandomTest, FloatRangeStaysWithinItsBoundsInEitherOrder) {
  struct Case {
    float a;
    float b;
  };
  for (const Case& c :
       {Case{0.0f, 1.0f}, Case{-2.5f, 7.0f}, Case{3.0f, -1.0f}, Case{1e-8f, 1e8f}, Case{-0.3f, -0.2f}}) {
    Random random(11);
    const float low = std::min(c.a, c.b);
    const float high = std::max(c.a, c.b);
    for (int i = 0; i < 5000; ++i) {
      const float value = random.Range(c.a, c.b);
      ASSERT_GE(value, low) << "between " << c.a << " and " << c.b;
      // The upper end is allowed here, unlike in the integer range, where it is excluded.
      ASSERT_LE(value, high) << "between " << c.a << " and " << c.b;
    }
  }
  Random random;
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

// Each end has a chance of 1 in 2^24 - 1 per draw; a fixed seed makes the search finite.
TEST(RandomTest, FloatRangeReachesBothEnds) {
  Random random(5);
  bool sawMin = false;
  bool sawMax = false;
  // 400 million draws at about 1 in 16.8 million give some 24 expected hits for each end. The loop
  // stops as soon as both were seen.
  for (long draws = 0; draws < 400'000'000L && !(sawMin && sawMax); ++draws) {
    const float value = random.Range(-1.5f, 0.7f);
    // Exact comparison is intended: the end itself must come up, not a value close to it.
    sawMin = sawMin || value == -1.5f;
    sawMax = sawMax || value == 0.7f;
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawMax);
}

TEST(RandomTest, Value01CoversTheUnitIntervalEvenly) {
  Random random(3);
  std::array<int, 10> deciles{};
  constexpr int kDraws = 50000;
  for (int i = 0; i < kDraws; ++i) {
    const float value = random.Value01();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    // Value01 may return 1.0, which would give index 10, so the result is capped at 9 and counted
    // in the last decile.
    ++deciles[std::min<std::size_t>(static_cast<std::size_t>(value * 10.0f), 9)];
  }
  for (int count : deciles) {
    EXPECT_NEAR(count, kDraws / 10, kDraws / 10 / 10);
  }
}

// A generator that counts what it was asked, to see whose draws the shared generator serves.
class CountingSource final : public RandomSource {
 public:
  void Seed(std::uint64_t seed) override { seeded = seed; }
  std::int32_t Range(std::int32_t minInclusive, std::int32_t) override {
    ++draws;
    return minInclusive;
  }
  float Range(float minInclusive, float) override {
    ++draws;
    return minInclusive;
  }
  std::uint64_t seeded = 0;
  int draws = 0;
};

TEST(SharedRandomTest, AnInstalledSourceServesEveryDrawUntilTheEnginesOwnComesBack) {
  SharedRandom().Seed(9);
  const std::int32_t ownFirst = SharedRandom().Range(0, 1000);
  CountingSource counting;
  // The shared generator now points at a local object, so it must be uninstalled before this test
  // returns.
  InstallSharedRandom(&counting);
  SharedRandom().Seed(4);
  SharedRandom().Range(0, 10);
  SharedRandom().Value01();
  InstallSharedRandom(nullptr);
  EXPECT_EQ(counting.seeded, 4u);
  // CountingSource does not override Value01, so a count of 2 means that Value01 drew through one
  // of the Range overloads.
  EXPECT_EQ(counting.draws, 2);
  SharedRandom().Seed(9);  // the engine's own, untouched by what the installed one was asked
  EXPECT_EQ(SharedRandom().Range(0, 1000), ownFirst);
}

}  // namespace
}  // namespace engine
