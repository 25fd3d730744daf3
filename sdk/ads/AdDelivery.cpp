/*
 * Sends what the ad code does two ways: handler calls wait in the main-thread queue, while trace
 * events are written at once and so carry the frame of the cause.
 */
#include "sdk/ads/AdDelivery.h"

#include "engine/core/Engine.h"

namespace sdk {

void AdDelivery::Post(std::function<void()> raise) { posts_.Post(engine_.MainThread(), std::move(raise)); }

void AdDelivery::Trace(std::string_view what) {
  engine::Trace& trace = engine_.GetTrace();
  if (trace.Enabled()) trace.Record(engine_.GetTime().Frame(), "ad", {{"what", what}});
}

void AdDelivery::Trace(AdFormat format, std::string_view adUnitId, std::string_view what, const TraceFields& fields) {
  engine::Trace& trace = engine_.GetTrace();
  if (!trace.Enabled()) return;
  nlohmann::ordered_json event{{"format", AdFormatWord(format)}, {"unit", adUnitId}, {"what", what}};
  if (fields) {
    // Runs before this call returns, so callers' field functions may capture locals by reference.
    const nlohmann::ordered_json more = fields();
    for (const auto& [key, value] : more.items()) event[key] = value;
  }
  trace.Record(engine_.GetTime().Frame(), "ad", std::move(event));
}

}  // namespace sdk
