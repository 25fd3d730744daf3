/*
 * Counts frames as they end and taps on each multiple of kTapEvery, so the first tap falls in
 * frame 30.
 */
#include "bench/level/ScenarioTaps.h"

#include "bench/level/LevelRun.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace level_bench {

void ScenarioTaps::OnAfterFrame() {
  if (++frames_ % kTapEvery != 0) return;
  GetEngine().System<engine::UiSystem>().Tap({0.5f, 0.5f});
  ++taps_;
}

}  // namespace level_bench
