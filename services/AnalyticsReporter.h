#pragma once
// The game's way to the analytics service: activates it at start-up, queues events logged
// before that and sends them first, counts launches in the session file and turns ad revenue
// notices into revenue events. Its logging operations are static and may be called at any
// time on the main thread, even before the reporter has started.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstances.h"
#include "sdk/analytics/StartupParameters.h"
#include "services/CachedEvent.h"
#include "services/EventParameters.h"
#include "services/IInitializable.h"
#include "services/SessionCounter.h"
#include "services/SharedText.h"

namespace engine {
template <class T>
class TypeRegistration;
}  // namespace engine

class AnalyticsReporter : public engine::Component, public IInitializable {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<AnalyticsReporter> type);

  // The start-up parameter that carries the device-ID hash.
  static constexpr const char* kDeviceIdHashParameter = sdk::kDeviceIdHashParameter;
  // The session counter file, appended to the data folder's path.
  static constexpr const char* kSessionFile = "/sessions.txt";

  // Registers this reporter as the live one, activates the service with the deployment's API
  // key, asks for the device-ID hash, then sends "app_launched" and "session_number".
  void Initialize() override;

  // Sends the event now, after everything queued, or queues it while the service is not active.
  static void LogEvent(const std::string& name, std::optional<EventParameters> parameters = std::nullopt);
  // A revenue event: `type` the ad format in lower case, `ecpm` revenue per thousand
  // impressions, `network` the ad network's name; then the service sends its buffer at once.
  static void LogEcpm(const std::string& type, double ecpm, const std::string& network);

  // The device-ID hash, "undefined" until the service reports it. Any thread.
  static std::string DeviceHash() { return deviceHash.Get(); }
  // The start-up parameters callback: an error is logged and changes nothing; a result
  // replaces the device-ID hash as a whole. Any thread.
  static void ReceiveDeviceHash(const sdk::StartupParameters* result, const sdk::StartupError* error);

  // The registered reporter; empty until one starts, and again once it is destroyed.
  static engine::Ref<AnalyticsReporter> Instance() { return engine::SharedInstance<AnalyticsReporter>::Get(); }
  // Events queued so far and not yet sent.
  static size_t CachedEventCount() { return _cachedEvents.size(); }
  // Empties the queue and forgets the device-ID hash.
  static void ResetForTests();

  // Loss of focus sends "app_minimized"; gaining it sends nothing.
  void OnFocusChanged(bool focus) override;
  // Waits for the launch count to reach its file; then the registered reporter sends
  // "app_closed", an unregistered copy nothing.
  void OnDestroyed() override;

 private:
  void StartReporting();
  void ReportLaunch();
  void ReportSessionNumber();
  static void Report(const std::string& name, const std::optional<EventParameters>& parameters);

  std::optional<SessionCounter> sessionCounter_;  // this launch's, once counted

  static inline std::deque<CachedEvent> _cachedEvents;
  static inline SharedText deviceHash{"undefined"};
};
