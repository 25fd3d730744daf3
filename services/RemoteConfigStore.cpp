#include "services/RemoteConfigStore.h"

#include <chrono>

#include "engine/platform/Log.h"
#include "sdk/stand_ins/StandIns.h"
#include "services/DateTimeText.h"

void RemoteConfigStore::Initialize() { FetchValues(); }

void RemoteConfigStore::ResetForTests() {
  values.clear();
  valuesReady = false;
}

std::string RemoteConfigStore::GetString(const std::string& key, const std::string& defaultValue) {
  auto it = values.find(key);
  return it != values.end() ? it->second : defaultValue;
}

void RemoteConfigStore::FetchValues() {
  engine::LogInfo("Fetching data...");
  // A cache age of zero: the values always come from the service, never from a cache.
  sdk::StandIns::Current().GetRemoteConfig().Fetch(std::chrono::seconds(0), HandleFetchResult);
}

void RemoteConfigStore::HandleFetchResult(const sdk::Task& fetchTask) {
  if (!fetchTask.IsCompleted()) {
    engine::LogError("Retrieval hasn't finished.");
    return;
  }
  sdk::RemoteConfig& remote = sdk::StandIns::Current().GetRemoteConfig();
  const sdk::RemoteConfigInfo info = remote.Info();
  if (info.lastFetchStatus != sdk::LastFetchStatus::Success) {
    engine::LogError("HandleFetchResult was unsuccessful\nLastFetchStatus: " +
                     std::string(sdk::LastFetchStatusName(info.lastFetchStatus)));
    return;
  }
  remote.Activate([fetchTime = info.fetchTime](const sdk::Task&) {
    engine::LogInfo("Remote data loaded and ready for use. Last fetch time " + DateTimeText(fetchTime) + ".");
    StoreFetchedValues();
  });
}

void RemoteConfigStore::StoreFetchedValues() {
  for (const auto& [key, text] : sdk::StandIns::Current().GetRemoteConfig().AllValues()) values[key] = text;
  valuesReady = true;
}

void RemoteConfigStore::ReportConversionFailure(const ConversionFailure& failure) {
  engine::LogError("remote config type conversion failed: " + failure.Description());
}
