#pragma once
// The one line `zelvorn run` ends with: the scene, the level in play at the end, the frames run,
// the cubes pasted, and how that level came out and why, as the game's PlayRecord holds them.
#include <cstdint>
#include <optional>
#include <string>

namespace Zelvorn {
class PlayRecord;
}

namespace zelvorn_app {

struct RunEnd {
  std::string scene;         // the --scene value
  std::string sceneFile;     // asset-relative
  std::optional<int> level;  // 1-based; none in a scene without a level system
  int64_t frames = 0;
  bool scriptQuit = false;  // the script's quit ended the run, not its length
};

// "scene 0 (scenes/level.json), level 1, 480 frames, 4 pastes: lost (touched a kill zone)"
std::string RunSummaryLine(const RunEnd& end, const Zelvorn::PlayRecord& record);

}  // namespace zelvorn_app
