/*
 * Builds an event that starts with the object's path and continues with the caller's fields in
 * their order.
 */
#include "engine/core/ComponentTrace.h"

#include "engine/core/Engine.h"

namespace engine::detail {

bool Tracing(const Component& from) { return from.GetEngine().GetTrace().Enabled(); }

void RecordComponentEvent(const Component& from, std::string_view kind, nlohmann::ordered_json fields) {
  Engine& engine = from.GetEngine();
  nlohmann::ordered_json event;
  event["object"] = from.Object().Path();
  // An event without fields arrives as null JSON and carries only the path.
  if (fields.is_object())
    for (auto& [key, value] : fields.items()) event[key] = std::move(value);
  engine.GetTrace().Record(engine.GetTime().Frame(), kind, std::move(event));
}

}  // namespace engine::detail
