#pragma once
// The one line `zelvorn run` ends with: the scene, the level in play at the end, the frames run,
// the cubes pasted, and how that level came out and why, as the game's own trace tells it.
#include <cstdint>
#include <optional>
#include <string>

namespace zelvorn_app {

class RunSummary {
 public:
  // Every trace line of the run, in order.
  void Take(const std::string& traceLine);

  struct End {
    std::string scene;         // the --scene value
    std::string sceneFile;     // asset-relative
    std::optional<int> level;  // 1-based; none in a scene without a level system
    int64_t frames = 0;
    bool scriptQuit = false;  // the script's quit ended the run, not its length
  };
  // "scene 0 (scenes/level.json), level 1, 480 frames, 4 pastes: lost (touched a kill zone)"
  std::string Line(const End& end) const;

 private:
  int64_t pastes_ = 0;
  std::string outcome_;  // "won" or "lost", or "" while the level in play has not ended
  std::string cause_;    // the game's word for why, if it gave one
};

}  // namespace zelvorn_app
