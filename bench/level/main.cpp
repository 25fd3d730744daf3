// level_bench: builds the benchmark level for N cubes and times 600 frames of play, checking the
// scenario's reference results (exit code 3 when they differ), or only builds it (--build-only)
// so that the whole process can be timed from outside. Run with no
// arguments, or with Google Benchmark's own --benchmark_* flags only, it runs the registered
// benchmarks instead, as bench/run.sh does for every program.
#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "bench/level/LevelRun.h"
#include "bench/level/ScenarioReference.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int32_t cubes = 0;
  uint64_t seed = level_bench::kScenarioSeed;
  int64_t frames = 600;
  bool buildOnly = false;
  std::optional<std::filesystem::path> trace;
};

// With no arguments the range is empty and all_of gives true, which is how a bare call reaches the
// benchmarks. A single other argument makes it false.
bool OnlyBenchmarkFlags(int argc, char** argv) {
  return std::all_of(argv + 1, argv + argc,
                     [](const char* arg) { return std::string_view(arg).starts_with("--benchmark_"); });
}

// Takes its own copy because it sorts, and the callers still need their values in frame order. For
// an even count it returns the upper of the two middle values: of 600, the one at index 300. The
// list must not be empty.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

constexpr const char* kCameraNote =
    "the camera follows \"Main Cube/Camera Target\", the main cube's child, not the main cube itself: the main "
    "cube writes its hit count into its follow target's z";

void PrintSetupLine(const Options& options, const level_bench::LevelRun& run) {
  const level_bench::LevelLayout& layout = run.Layout();
  std::printf("# seed=%llu W=%d R=%d assets_ms=%.1f; %s\n", static_cast<unsigned long long>(options.seed),
              layout.Width(), layout.Rows(), run.AssetsMilliseconds(), kCameraNote);
}

// Frames 3 s after the loss and later: by then the debris has fallen out of sight.
constexpr int64_t kDebrisOutOfSightFrames = 180;

// The frame of the loss, those after it while the debris falls, and those once it is out of sight.
void PrintLossLine(const std::vector<double>& frameMicroseconds, int64_t lostAtFrame) {
  const auto loss = frameMicroseconds.begin() + (lostAtFrame - 1);
  const std::vector<double> after(loss + 1, frameMicroseconds.end());
  const auto outOfSight = std::min(loss + 1 + kDebrisOutOfSightFrames, frameMicroseconds.end());
  const std::vector<double> late(outOfSight, frameMicroseconds.end());
  std::printf(
      "# loss_frame_us=%.1f frames_after=%zu after_max_us=%.1f after_median_us=%.1f late_max_us=%.1f "
      "late_median_us=%.1f\n",
      *loss, after.size(), after.empty() ? 0.0 : *std::max_element(after.begin(), after.end()),
      after.empty() ? 0.0 : Median(after), late.empty() ? 0.0 : *std::max_element(late.begin(), late.end()),
      late.empty() ? 0.0 : Median(late));
}

// The frames with a tap, up to a loss: a paste's cost, which should not grow with N.
void PrintTapLine(const std::vector<double>& frameMicroseconds, int64_t lostAtFrame) {
  std::vector<double> taps;
  const auto last = lostAtFrame > 0 ? lostAtFrame - 1 : static_cast<int64_t>(frameMicroseconds.size());
  for (int64_t frame = level_bench::kTapEvery; frame <= last; frame += level_bench::kTapEvery)
    taps.push_back(frameMicroseconds[static_cast<size_t>(frame - 1)]);
  if (taps.empty()) return;
  std::printf("# taps_timed=%zu tap_median_us=%.1f tap_max_us=%.1f\n", taps.size(), Median(taps),
              *std::max_element(taps.begin(), taps.end()));
}

// 0 when the run reached the scenario's reference results (or the table has none for it), else
// 3 after saying what differs.
int CheckReference(const Options& options, const level_bench::LevelRun& run,
                   const level_bench::ScenarioResults& results) {
  // Reported before the table is consulted, because a stray hop fails the run even when there is
  // no reference for it.
  if (run.StrayHopFrame() != 0)
    std::fprintf(stderr, "level_bench: the preview moved in frame %lld, neither a hop's nor a tap's frame\n",
                 static_cast<long long>(run.StrayHopFrame()));
  const auto reference = level_bench::ReferenceResults(options.cubes, options.seed, options.frames);
  // For example 500 cubes, or 300 frames: the run still counts as good unless the preview strayed.
  if (!reference) {
    std::printf("reference=none\n");
    return run.StrayHopFrame() == 0 ? 0 : 3;
  }
  if (run.StrayHopFrame() == 0 && results == *reference) {
    std::printf("reference=matched %s\n", level_bench::Describe(*reference).c_str());
    return 0;
  }
  // Also reached when the results are equal but a stray hop was seen; the message above then tells
  // the cause.
  std::printf("reference=DIFFERS\n");
  std::fprintf(stderr, "level_bench: N=%d reached %s\nlevel_bench: the reference is %s\n", options.cubes,
               level_bench::Describe(results).c_str(), level_bench::Describe(*reference).c_str());
  return 3;
}

int RunFrames(const Options& options) {
  level_bench::LevelRun run({.cubes = options.cubes, .seed = options.seed, .trace = options.trace});
  std::vector<double> frameMicroseconds;
  frameMicroseconds.reserve(static_cast<size_t>(options.frames));
  for (int64_t i = 0; i < options.frames; ++i) {
    const Clock::time_point start = Clock::now();
    run.Frame();
    frameMicroseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  double total = 0.0;
  for (double us : frameMicroseconds) total += us;
  const level_bench::ScenarioResults results = level_bench::ResultsOf(run);
  std::printf("frames=%lld cubes_start=%d %s us_per_frame=%.2f\n", static_cast<long long>(run.FramesRun()),
              run.Layout().Cubes(), level_bench::Describe(results).c_str(),
              total / static_cast<double>(options.frames));
  std::printf("build_ms=%.1f\n", run.BuildMilliseconds());
  const auto slowest = std::max_element(frameMicroseconds.begin(), frameMicroseconds.end());
  std::printf("# lost_at_frame=%lld first_frame_us=%.1f median_frame_us=%.1f max_frame_us=%.1f in frame %lld\n",
              static_cast<long long>(run.LostAtFrame()), frameMicroseconds.front(), Median(frameMicroseconds), *slowest,
              static_cast<long long>(slowest - frameMicroseconds.begin() + 1));
  PrintTapLine(frameMicroseconds, run.LostAtFrame());
  if (run.LostAtFrame() > 0) PrintLossLine(frameMicroseconds, run.LostAtFrame());
  PrintSetupLine(options, run);
  run.Finish();
  return CheckReference(options, run, results);
}

// Runs no frames and compares nothing, so it returns 0 unless building or finishing throws.
int BuildOnly(const Options& options) {
  level_bench::LevelRun run({.cubes = options.cubes, .seed = options.seed, .trace = {}});
  std::printf("build_ms=%.1f\n", run.BuildMilliseconds());
  PrintSetupLine(options, run);
  run.Finish();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Decided before the options are parsed, since --cubes is required there and a bare call would
  // be refused.
  if (OnlyBenchmarkFlags(argc, argv)) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  }
  CLI::App app{
      "The level benchmark: N cubes in a snake of rows, 600 frames at 1/60 s with a tap every 30th frame. "
      "Without arguments (or with --benchmark_* flags only) it runs as a Google Benchmark."};
  Options options;
  // At least one cube, as LevelRunSettings demands; 0 is turned away while parsing, before a level
  // is built.
  app.add_option("--cubes", options.cubes, "N, the level's initial cubes")
      ->required()
      ->check(CLI::Range(1, std::numeric_limits<int32_t>::max()));
  app.add_option("--seed", options.seed, "Seed of the scenario's generator")->capture_default_str();
  app.add_option("--frames", options.frames, "Frames to time")
      ->capture_default_str()
      ->check(CLI::Range(int64_t{1}, std::numeric_limits<int64_t>::max()));
  app.add_option("--trace", options.trace, "Write the game's trace of the run to this file");
  app.add_flag("--build-only", options.buildOnly, "Build the level and quit without frames");
  // Returns from main by itself on --help or a bad argument, with the parser's own exit code.
  CLI11_PARSE(app, argc, argv);
  // Failures while building or running end in exit code 2, which keeps them apart from the 3 of a
  // run that finished with different results.
  try {
    return options.buildOnly ? BuildOnly(options) : RunFrames(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "level_bench: %s\n", e.what());
    return 2;
  }
}
