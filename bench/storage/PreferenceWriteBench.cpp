// One stored-preference write that changes the file, as a purchase or a collected coin makes:
// each is synced before it returns, so its cost is the disk's, not the CPU's. Each repetition
// times a single write, so the median and the worst of them are one write's cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"

namespace {

std::filesystem::path FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zelvorn-prefs-bench-XXXXXX").string();
  return mkdtemp(pattern.data());
}

double Worst(const std::vector<double>& times) { return *std::max_element(times.begin(), times.end()); }

void StoreOneChangedValue(benchmark::State& state) {
  const std::filesystem::path folder = FreshFolder();
  engine::Preferences prefs = engine::Preferences::Open(folder / "prefs.sqlite3");
  prefs.SetFloat("Gold", 0.0f);  // the file exists from here on: its creation is not the cost measured
  static int gold = 0;
  for (auto _ : state) prefs.SetFloat("Gold", static_cast<float>(++gold));
  std::filesystem::remove_all(folder);
}

BENCHMARK(StoreOneChangedValue)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1)
    ->Repetitions(300)
    ->ComputeStatistics("max", Worst)
    ->ReportAggregatesOnly();

}  // namespace
