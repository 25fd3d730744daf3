#include "sdk/app_services/RemoteConfig.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/platform/Log.h"
#include "sdk/StandIns.h"
#include "sdk/app_services/RemoteValues.h"

namespace sdk {

namespace {

std::chrono::sys_seconds FetchClock() {
  const double now = engine::Engine::Current().GetTime().Now();
  return kFetchEpoch + std::chrono::seconds(static_cast<int64_t>(std::floor(now)));
}

}  // namespace

std::string_view LastFetchStatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success:
      return "success";
    case LastFetchStatus::Failure:
      return "failure";
    case LastFetchStatus::Pending:
      break;
  }
  return "pending";
}

RemoteConfig& RemoteConfig::DefaultInstance() {
  static RemoteConfig instance;
  return instance;
}

void RemoteConfig::Reset() { *this = RemoteConfig(); }

void RemoteConfig::Fetch(std::chrono::seconds /*maxCacheAge*/, TaskCompletion done) {
  engine::Engine& engine = engine::Engine::Current();
  const RemoteConfigSettings& settings = InstalledSettings().appServices.remoteConfig;
  auto settleWith = [this, done](LastFetchStatus status, Task task) {
    return [this, done, status, task] {
      info_.lastFetchStatus = status;
      done(task);
    };
  };
  switch (settings.fetchFault) {
    case FetchFault::Pending:
      engine.MainThread().Post(settleWith(LastFetchStatus::Pending, Task(TaskStatus::Running)));
      return;
    case FetchFault::Fail:
      engine.MainThread().Post(
          settleWith(LastFetchStatus::Failure, Task(TaskStatus::Faulted, "the fetch failed (injected fault)")));
      return;
    case FetchFault::Cancel:
      engine.MainThread().Post(settleWith(LastFetchStatus::Failure, Task(TaskStatus::Cancelled)));
      return;
    case FetchFault::None:
      break;
  }
  std::shared_future<SourceText> read = StartSourceRead(settings, engine.DataFolder(), engine.Assets().Root());
  engine.MainThread().Post([this, done, read] { Settle(read.get(), done); });
}

void RemoteConfig::Settle(SourceText read, const TaskCompletion& done) {
  std::string error = std::move(read.error);
  RemoteValuesRead values;
  if (read.text) {
    values = ParseRemoteValues(*read.text);
    error = std::move(values.error);
  }
  if (!error.empty()) {
    engine::LogWarning("remote configuration: the fetch failed: " + error);
    info_.lastFetchStatus = LastFetchStatus::Failure;
    done(Task(TaskStatus::Faulted, error));
    return;
  }
  fetched_ = std::move(values.values);
  info_ = RemoteConfigInfo{LastFetchStatus::Success, FetchClock()};
  done(Task(TaskStatus::Completed));
}

void RemoteConfig::Activate(TaskCompletion done) {
  engine::Engine::Current().MainThread().Post([this, done = std::move(done)] {
    active_ = fetched_;
    done(Task(TaskStatus::Completed));
  });
}

}  // namespace sdk
