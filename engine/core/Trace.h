#pragma once
// The run trace: one JSON object a line, written by the headless runner and read by tests.
// Every engine part may add events; with no sink set, Record is a cheap no-op.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// A float as the double with the same shortest decimal digits, so 0.1f is written 0.1 and not
// 0.10000000149011612.
double TraceNumber(float value);

class Trace {
 public:
  using Sink = std::function<void(const std::string& line)>;
  void SetSink(Sink sink) { sink_ = std::move(sink); }
  bool Enabled() const { return static_cast<bool>(sink_); }
  // Writes {"frame":F,"event":kind, ...fields}. Fields keep their insertion order.
  void Record(uint64_t frame, std::string_view kind, nlohmann::ordered_json fields = {}) const;

 private:
  Sink sink_;
};

}  // namespace engine
