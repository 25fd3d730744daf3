#pragma once
// Reads a level template the way the level will play it: its initial cubes, its zones, its
// modes. Refuses, with a message naming the object, what the level's controller cannot play:
// cubes off the integer cells, cubes in more than one z plane, a start cell that is not the
// last initial cube.
#include <stdexcept>

#include "app/levelcheck/LevelLayout.h"

namespace engine {
struct Blueprint;
}

namespace zelvorn_app {

class LevelRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws LevelRefused.
levelcheck::LevelLayout LayoutFromTemplate(const engine::Blueprint& level);

}  // namespace zelvorn_app
