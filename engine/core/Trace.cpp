#include "engine/core/Trace.h"

#include <charconv>
#include <cstdlib>

namespace engine {

double TraceNumber(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

void Trace::Record(uint64_t frame, std::string_view kind, nlohmann::ordered_json fields) const {
  if (!sink_) return;
  nlohmann::ordered_json line;
  line["frame"] = frame;
  line["event"] = kind;
  if (fields.is_object())
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
  // Log lines and script text come from outside and may hold bytes that are not UTF-8; the strict
  // writer would throw mid-run, so such bytes become U+FFFD, the same every run.
  sink_(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace engine
