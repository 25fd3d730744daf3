#include "engine/core/Trace.h"

namespace engine {

void Trace::Record(uint64_t frame, std::string_view kind, nlohmann::ordered_json fields) const {
  if (!sink_) return;
  nlohmann::ordered_json line;
  line["frame"] = frame;
  line["event"] = kind;
  if (fields.is_object())
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
  sink_(line.dump());
}

}  // namespace engine
