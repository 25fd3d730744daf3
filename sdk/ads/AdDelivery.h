#pragma once
// How the ad mediation stand-in reaches the game: every event goes through the engine's
// main-thread queue (the game hears it when the next frame drains the queue), and everything
// the SDK does is written to the run trace as an "ad" event.
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "sdk/GuardedPosts.h"
#include "sdk/ads/AdRecords.h"

namespace engine {
class Engine;
}

namespace sdk {

// The other fields of a trace event, built only when a trace is written.
using TraceFields = std::function<nlohmann::ordered_json()>;

class AdDelivery {
 public:
  explicit AdDelivery(engine::Engine& engine) : engine_(engine) {}

  // Queues `raise` for the main thread's next drain; dropped if this goes first.
  void Post(std::function<void()> raise);
  // {"event":"ad","format":...,"unit":...,"what":...,...fields()}
  void Trace(AdFormat format, std::string_view adUnitId, std::string_view what, const TraceFields& fields = {});
  // {"event":"ad","what":...}: the SDK as a whole.
  void Trace(std::string_view what);

 private:
  engine::Engine& engine_;
  GuardedPosts posts_;
};

}  // namespace sdk
