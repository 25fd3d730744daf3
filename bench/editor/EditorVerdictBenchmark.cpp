// From an author's change to the checker's verdict on the largest shipped level: what the editor
// spends after every place, erase or setting before it can show whether the level can be won.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/editor/AsciiMap.h"
#include "app/editor/EditorSession.h"
#include "app/editor/LevelChecker.h"
#include "engine/storage/TextFile.h"

namespace {

namespace fs = std::filesystem;
using namespace zelvorn_editor;

const fs::path kSource = ZELVORN_SOURCE_DIR;

int Area(const EditorLevel& level) {
  return (level.frame->max.x - level.frame->min.x + 1) * (level.frame->max.y - level.frame->min.y + 1);
}

EditorLevel LargestShippedLevel() {
  const fs::path maps = kSource / "scripts/levels/levels.txt";
  std::vector<EditorLevel> levels = ReadAsciiLevels(engine::ReadTextFile(maps).value_or(""), maps.string());
  EditorLevel largest = levels.front();
  for (const EditorLevel& level : levels)
    if (Area(level) > Area(largest)) largest = level;
  return largest;
}

void BM_ChangeToVerdictOnTheLargestLevel(benchmark::State& state) {
  LevelChecker checker(kSource / "assets", kSource / "assets/schema/scene.schema.json",
                       kSource / "scripts/levels/parts.json");
  EditorSession session(LargestShippedLevel());
  const GridCell corner = session.Level().frame->max;  // a gold coin goes on and off a top corner
  const GridCell free{corner.x + 1, corner.y};
  bool placed = false;
  for (auto _ : state) {
    session.Change([&](EditorLevel& level) { placed ? level.Erase(free) : level.Place(Piece::Gold, free); });
    placed = !placed;
    benchmark::DoNotOptimize(checker.Check(session.Level()));
  }
  state.SetLabel("level " + std::to_string(session.Level().number) + ", " + std::to_string(Area(session.Level())) +
                 " cells");
}
BENCHMARK(BM_ChangeToVerdictOnTheLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
