/*
 * Fetches the remote values, activates them and copies them as text into a map kept by the current
 * engine, where typed reads look them up. Control runs through callbacks: the fetch ends in
 * HandleFetchResult, which starts the activation, whose callback makes the copy and only then
 * raises the ready flag. A fetch that is unfinished or unsuccessful stops with an error line and
 * leaves the map as it was.
 */
#include "services/RemoteConfigStore.h"

#include <chrono>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/platform/Log.h"
#include "sdk/stand_ins/StandIns.h"
#include "services/DateTimeText.h"

struct RemoteConfigStore::Values : engine::EngineSystem {
  explicit Values(engine::Engine& /*engine*/) {}
  std::map<std::string, std::string> byKey;  // key → text, ordinal keys
  bool ready = false;
};

RemoteConfigStore::Values* RemoteConfigStore::Current() {
  return engine::Engine::HasCurrent() ? &engine::Engine::Current().System<Values>() : nullptr;
}

void RemoteConfigStore::Initialize() { FetchValues(); }

bool RemoteConfigStore::ValuesReady() {
  const Values* values = Current();
  return values && values->ready;
}

// An unknown key hands back the caller's default in text form, so GetValue parses its own
// formatted default and no error line is logged.
std::string RemoteConfigStore::GetString(const std::string& key, const std::string& defaultValue) {
  const Values* values = Current();
  if (!values) return defaultValue;
  auto it = values->byKey.find(key);
  return it != values->byKey.end() ? it->second : defaultValue;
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
  // A completed task only says that the fetch has ended; whether it brought values is in the
  // status.
  if (info.lastFetchStatus != sdk::LastFetchStatus::Success) {
    engine::LogError("HandleFetchResult was unsuccessful\nLastFetchStatus: " +
                     std::string(sdk::LastFetchStatusName(info.lastFetchStatus)));
    return;
  }
  // The fetch time is captured by value because info is a local and the callback may run after
  // this function has returned.
  remote.Activate([fetchTime = info.fetchTime](const sdk::Task&) {
    engine::LogInfo("Remote data loaded and ready for use. Last fetch time " + DateTimeText(fetchTime) + ".");
    StoreFetchedValues();
  });
}

void RemoteConfigStore::StoreFetchedValues() {
  Values& values = *Current();
  values.byKey.clear();  // the fetch's values whole, as at launch
  for (const auto& [key, text] : sdk::StandIns::Current().GetRemoteConfig().AllValues()) values.byKey[key] = text;
  values.ready = true;
}

void RemoteConfigStore::ReportConversionFailure(const ConversionFailure& failure) {
  engine::LogError("remote config type conversion failed: " + failure.Description());
}
