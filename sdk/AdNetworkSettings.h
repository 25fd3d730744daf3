#pragma once
// How the ad mediation stand-in's simulated network behaves, and the fault it injects. Part of the
// deployment settings ("ads.network", "ads.fault"). Every chance is 0..1 and every range is
// [min, max] with min <= max.
#include <string>
#include <vector>

namespace sdk {

struct SecondsRange {
  float min = 0.0f;  // seconds
  float max = 0.0f;  // seconds
  bool operator==(const SecondsRange&) const = default;
};

struct AdNetworkSettings {
  float fillRate = 1.0f;                 // chance that a load finds an ad; otherwise it fails with "no fill"
  float loadFailureRate = 0.0f;          // chance that a load fails with a network error (drawn first)
  SecondsRange loadLatency{1.0f, 3.0f};  // from a load request to its answer
  float displayFailureRate = 0.0f;       // chance that a show fails to display
  float staleAfter = 0.0f;               // seconds a loaded ad stays showable; 0: for ever
  SecondsRange revenue{0.002f, 0.02f};   // dollars per impression (drawn to the micro-dollar)
  std::vector<std::string> networks{"Meadow", "Brook", "Tarn"};  // an impression's network, drawn evenly
  SecondsRange adLength{5.0f, 10.0f};  // how long a full-screen ad runs before it closes itself
  float closeEarlyRate = 0.0f;         // chance that the viewer closes an ad before its end
  float bannerRefresh = 30.0f;         // seconds between banner loads; also the wait after a failed one
  bool operator==(const AdNetworkSettings&) const = default;
};

// "never_initialised": the initialised event never comes; "loads_fail": every load fails;
// "displays_fail": every show fails to display; "stale_at_show": every ready ad has gone stale
// by the time it is shown.
enum class AdFault { None, NeverInitialised, LoadsFail, DisplaysFail, StaleAtShow };

}  // namespace sdk
