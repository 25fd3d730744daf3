// Reduced motion stills what moves only for show: a pickup's spin stops, and turns again once the
// player switches it off.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "presentation/RotateObject.h"

namespace {

TEST(ReducedMotion, APickupSpinsOnlyWhileMotionIsAllowed) {
  engine::Engine engine;
  auto& spin = engine.CreateObject("Coin").AddComponent<Zelvorn::RotateObject>();
  spin.position = {0.0f, 1.0f, 0.0f};
  spin.spped = 90.0f;
  const auto turnsIn = [&](int frames) {
    const engine::Quat before = spin.GetTransform().LocalRotation();
    for (int i = 0; i < frames; ++i) engine.Frame(0.25f);
    return !(spin.GetTransform().LocalRotation() == before);
  };
  EXPECT_TRUE(turnsIn(1));
  engine.StoredPreferences().SetInt("ReducedMotion", 1);
  EXPECT_FALSE(turnsIn(4));
  engine.StoredPreferences().SetInt("ReducedMotion", 0);
  EXPECT_TRUE(turnsIn(1));
}

}  // namespace
