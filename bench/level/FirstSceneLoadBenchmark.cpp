// The game's start up to its first frame, as a player meets it: a fresh engine loads the level
// scene and the first level from the shipped assets, with the services wired. A new data folder
// each time, so nothing stored picks another level; finishing the session is not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "bench/engine/BenchGoal.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

void FirstSceneLoad(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<engine::test::TempFolder> folder("zelvorn-first-load");
    zelvorn_app::SessionOptions options;
    options.dataDir = folder->Path();
    std::string error;
    state.ResumeTiming();
    std::unique_ptr<zelvorn_app::GameSession> session = zelvorn_app::GameSession::Start(options, error);
    state.PauseTiming();
    if (!session) {
      state.SkipWithError(("the game did not start: " + error).c_str());
      break;
    }
    session->Finish();
    session.reset();
    folder.reset();
    state.ResumeTiming();
  }
  bench::SetGoal(state, 3000.0);
}

}  // namespace

BENCHMARK(FirstSceneLoad)->Unit(benchmark::kMicrosecond);
