/*
 * Uploads meshes on demand, stamps each use with the frame number and evicts stale copies when a
 * frame ends.
 */
#include "app/window/MeshCache.h"

#include "engine/mesh/Mesh.h"

namespace zelvorn_window {

const MeshBuffers& MeshCache::Get(const std::shared_ptr<const engine::Mesh>& mesh) {
  Entry& entry = entries_[mesh.get()];
  if (!entry.buffers) {
    entry.mesh = mesh;
    entry.buffers = std::make_unique<MeshBuffers>(*mesh);
  }
  entry.lastUsed = frame_;
  return *entry.buffers;
}

void MeshCache::EndFrame() {
  ++frame_;
  // A copy last used in frame 10 survives until the counter reaches 131.
  std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepUnusedFrames; });
}

}  // namespace zelvorn_window
