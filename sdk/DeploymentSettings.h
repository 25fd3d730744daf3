#pragma once
// The deployment settings: which backends the SDK stand-ins use, the identifiers that belong
// to the deployment (analytics key, ad units) and the faults to inject. Read from one JSON file
// (config/settings.json by default).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/AdNetworkSettings.h"
#include "sdk/ApiKey.h"
#include "sdk/DependencyStatus.h"

namespace sdk {

enum class AnalyticsBackend { File, Collector };

struct AnalyticsSettings {
  ApiKey apiKey;                                      // UUID form; a secret, prints redacted
  AnalyticsBackend backend = AnalyticsBackend::File;  // "file": analytics.jsonl in the data folder
  std::string collectorUrl;                           // http:// URL the "collector" backend POSTs to
  std::string startupParametersError;                 // non-empty: start-up parameters fail with this reason
};

struct AdsSettings {
  std::string bannerUnitId;        // 16 lower-case hexadecimal digits
  std::string interstitialUnitId;  // same form
  std::string rewardedUnitId;      // same form
  AdNetworkSettings network;       // the simulated ad network
  AdFault fault = AdFault::None;   // the injected fault
};

enum class RemoteConfigSource { File, Url };
// "fail": the fetch faults; "cancel": it is cancelled; "pending": its completion comes while
// the task is still running, and the task never ends.
enum class FetchFault { None, Fail, Cancel, Pending };

struct RemoteConfigSettings {
  RemoteConfigSource source = RemoteConfigSource::File;
  // Empty: remote_config.json in the data folder, else in the assets folder. A relative path
  // counts from the settings file's folder.
  std::filesystem::path file;
  std::string url;  // http:// URL answering GET with the values' JSON object; for source "url"
  FetchFault fetchFault = FetchFault::None;
  float fetchLatency = 0.0f;  // seconds of game time before a fetch from the file answers
};

struct AppServicesSettings {
  DependencyStatus dependencyStatus = DependencyStatus::Available;  // what the dependency check reports
  RemoteConfigSettings remoteConfig;
};

struct DeploymentSettings {
  AnalyticsSettings analytics;
  AdsSettings ads;
  AppServicesSettings appServices;
};

// The settings or, when refused, one message that names the file and the setting.
struct SettingsLoad {
  std::optional<DeploymentSettings> settings;
  std::string error;  // empty when settings is set
};

// Reads and checks the file: analytics.apiKey and the three ad unit ids are required, every
// other setting defaults as above; unknown settings and values of the wrong form are refused.
SettingsLoad LoadDeploymentSettings(const std::filesystem::path& file);
// The same for JSON text; `fileName` names it in messages, `folder` anchors relative paths.
SettingsLoad ParseDeploymentSettings(std::string_view jsonText, std::string_view fileName,
                                     const std::filesystem::path& folder);

// The sample settings of config/settings.json: local backends, no faults, identifiers of the
// right form that belong to no one.
DeploymentSettings DefaultDeploymentSettings();

// The settings as compact JSON, with the API key shown as "<redacted>".
std::string ToString(const DeploymentSettings& settings);

}  // namespace sdk
