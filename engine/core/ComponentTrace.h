#pragma once
// Trace events about a component's object: {"frame", "event", "object": its path, ...fields},
// stamped with the current frame. Nothing is built when the engine writes no trace.
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

class Component;

namespace detail {
bool Tracing(const Component& from);
void RecordComponentEvent(const Component& from, std::string_view kind, nlohmann::ordered_json fields);
}  // namespace detail

// `makeFields` returns the event's other fields as a JSON object, in the order they are written;
// it runs only when a trace is written.
template <class MakeFields>
void TraceComponentEvent(const Component& from, std::string_view kind, MakeFields&& makeFields) {
  if (detail::Tracing(from)) detail::RecordComponentEvent(from, kind, makeFields());
}
inline void TraceComponentEvent(const Component& from, std::string_view kind) {
  if (detail::Tracing(from)) detail::RecordComponentEvent(from, kind, {});
}

}  // namespace engine
