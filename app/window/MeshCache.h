#pragma once
// The GPU copies of the meshes the scene draws, made on first use. A copy keeps its mesh alive,
// so a mesh's address names it for as long as the copy exists; copies unused for a while go.
#include <cstdint>
#include <map>
#include <memory>

#include "app/window/MeshBuffers.h"

namespace zelvorn_window {

class MeshCache {
 public:
  static constexpr uint64_t kKeepUnusedFrames = 120;  // frames a copy stays after its last use

  // The GPU copy of `mesh` (not null), uploaded now when it is new. Valid until the next EndFrame.
  const MeshBuffers& Get(const std::shared_ptr<const engine::Mesh>& mesh);
  // Ends a frame: drops the copies unused in the last kKeepUnusedFrames frames.
  void EndFrame();

 private:
  struct Entry {
    std::shared_ptr<const engine::Mesh> mesh;
    std::unique_ptr<MeshBuffers> buffers;
    uint64_t lastUsed = 0;
  };
  std::map<const engine::Mesh*, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace zelvorn_window
