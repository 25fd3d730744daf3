/*
 * Sends game events to the analytics service, holding them in a static queue while the service is
 * absent or not activated. The logging operations go through LogEvent, which drains the queue in
 * order before it sends the new event through Report. Initialize registers the reporter, activates
 * the service and then logs the launch, so events queued earlier go out ahead of app_launched. The
 * queue and the device hash are static and outlive a reporter object.
 */
#include "services/AnalyticsReporter.h"

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/platform/Log.h"
#include "sdk/stand_ins/StandIns.h"
#include "services/SessionCounter.h"

namespace {

// Both tests are case-sensitive substring tests, and the second looks at the first's result,
// so a type naming both formats ends up "interstitial".
std::string RevenueFormat(const std::string& type) {
  // For example "rewarded" becomes "rewarded_video", "rewarded_interstitial" becomes
  // "interstitial" and "banner" stays as it is.
  std::string format = type.find("inter") != std::string::npos ? "interstitial" : type;
  if (format.find("reward") != std::string::npos) format = "rewarded_video";
  return format;
}

// The analytics stand-in; null while there are no stand-ins, and events then wait in the queue.
sdk::Analytics* Service() { return sdk::StandIns::HasCurrent() ? &sdk::StandIns::Current().GetAnalytics() : nullptr; }

}  // namespace

void AnalyticsReporter::Initialize() {
  engine::SharedInstance<AnalyticsReporter>::Set(*this, engine::SharedScope::Launch);
  StartReporting();
}

void AnalyticsReporter::StartReporting() {
  sdk::StandIns& standIns = sdk::StandIns::Current();
  standIns.GetAnalytics().Activate(sdk::AnalyticsConfig(standIns.Settings().analytics.apiKey));
  standIns.GetAnalytics().RequestStartupParameters(ReceiveDeviceHash, {kDeviceIdHashParameter});
  ReportLaunch();
}

void AnalyticsReporter::ReceiveDeviceHash(const sdk::StartupParameters* result, const sdk::StartupError* error) {
  if (error) {
    engine::LogError(error->reason);
    return;
  }
  if (!result) return;
  // A result without the hash keeps the value held so far.
  if (auto hash = result->values.find(kDeviceIdHashParameter); hash != result->values.end())
    deviceHash.Set(hash->second);
}

void AnalyticsReporter::ReportLaunch() {
  LogEvent("app_launched");
  ReportSessionNumber();
}

void AnalyticsReporter::ReportSessionNumber() {
  // Without a data folder nothing is kept between launches: every launch is the first.
  const engine::Engine& engine = GetEngine();
  // The file name starts with a slash, so it is joined as text; the path operator / would take it
  // as absolute and drop the folder.
  if (engine.HasDataFolder()) sessionCounter_.emplace(engine.DataFolder().string() + kSessionFile);
  const int32_t session = sessionCounter_ ? sessionCounter_->Number() : 1;
  LogEvent("session_number", EventParameters{{"session_number", session}});
}

void AnalyticsReporter::LogEvent(const std::string& name, std::optional<EventParameters> parameters) {
  if (const sdk::Analytics* service = Service(); !service || !service->IsActivated()) {
    engine::LogInfo("[Statbeam] caching event " + name);
    _cachedEvents.emplace_back(name, std::move(parameters));
    return;
  }
  while (!_cachedEvents.empty()) {
    // Taken off the queue before it is reported, so it is not there to be sent again.
    const CachedEvent cached = std::move(_cachedEvents.front());
    _cachedEvents.pop_front();
    Report(cached.Name, cached.Parameters);
  }
  Report(name, parameters);
}

// Uses Service() without a null check, so call it only after LogEvent's test has passed.
void AnalyticsReporter::Report(const std::string& name, const std::optional<EventParameters>& parameters) {
  if (!parameters) {
    Service()->ReportEvent(name);
    engine::LogInfo("[Statbeam] reporting event " + name);
    return;
  }
  const std::string json = parameters->ToJson();
  Service()->ReportEvent(name, json);
  engine::LogInfo("[Statbeam] reporting event " + name + ": [" + json + "]");
}

void AnalyticsReporter::LogEcpm(const std::string& type, double ecpm, const std::string& network) {
  const std::string format = RevenueFormat(type);
  // An interstitial gives the event "interstitial_revenue_paid" with its value under
  // "interstitial_ecpm".
  LogEvent(format + "_revenue_paid",
           EventParameters{{format + "_ecpm", ecpm}, {"ad_network", network}, {"device_id", DeviceHash()}});
  if (sdk::Analytics* service = Service()) service->Flush();
}

void AnalyticsReporter::OnFocusChanged(bool focus) {
  if (!focus) LogEvent("app_minimized");
}

void AnalyticsReporter::OnDestroyed() {
  // The count is finished whether or not this reporter is the registered one.
  if (sessionCounter_) sessionCounter_->Finish();
  if (Instance() == this) LogEvent("app_closed");
}

void AnalyticsReporter::ResetForTests() {
  _cachedEvents.clear();
  deviceHash.Set("undefined");
}

void AnalyticsReporter::Describe(engine::TypeRegistration<AnalyticsReporter>) {}
