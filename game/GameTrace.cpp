/*
 * Builds one flat JSON event per call, starting with the sender's object path, and records it
 * under the current frame number; with tracing off it returns before building anything.
 */
#include "game/GameTrace.h"

#include "engine/core/Engine.h"

namespace Zelvorn {

void TraceGameEvent(const engine::Component& from, std::string_view kind, nlohmann::ordered_json fields) {
  engine::Engine& engine = from.GetEngine();
  if (!engine.GetTrace().Enabled()) return;
  nlohmann::ordered_json event;
  event["object"] = from.Object().Path();
  // The default argument is JSON null, not an object, so it adds nothing; a field named "object"
  // would replace the path set above.
  if (fields.is_object())
    for (auto& [key, value] : fields.items()) event[key] = std::move(value);
  engine.GetTrace().Record(engine.GetTime().Frame(), kind, std::move(event));
}

// The casts drop the fraction toward zero: 1.9 gives 1 and -1.9 gives -1.
nlohmann::ordered_json CellJson(engine::Vec3 cell) {
  return {static_cast<int64_t>(cell.x), static_cast<int64_t>(cell.y), static_cast<int64_t>(cell.z)};
}

}  // namespace Zelvorn
