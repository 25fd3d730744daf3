#pragma once
// The app-services stand-in's default remote configuration instance: fetch, fetch information,
// activation and the activated values.
#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include "sdk/DeploymentSettings.h"
#include "sdk/GuardedPosts.h"
#include "sdk/NetworkCalls.h"
#include "sdk/NetworkOptions.h"
#include "sdk/app_services/Task.h"

namespace sdk {

struct SourceText;

enum class LastFetchStatus { Success, Failure, Pending };

// "success", "failure" or "pending".
std::string_view LastFetchStatusName(LastFetchStatus status);

// Fetch times count from this fixed epoch, 2000-01-01 00:00:00 UTC, in the engine's scaled
// time, so that a headless run writes the same fetch time every time.
constexpr std::chrono::sys_seconds kFetchEpoch{std::chrono::sys_days{std::chrono::year{2000} / 1 / 1}};

struct RemoteConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;  // pending until a fetch ends
  std::chrono::sys_seconds fetchTime = kFetchEpoch;            // of the last successful fetch
};

class RemoteConfig {
 public:
  // Reads its source from `settings`; both must outlive it (the stand-ins' context owns all three).
  RemoteConfig(const RemoteConfigSettings& settings, const NetworkOptions& network)
      : settings_(settings), network_(network), calls_(network.delivery) {}

  // Fetches the values from the configured source. The stand-in keeps no cache, so every fetch
  // reads its source whatever `maxCacheAge`. `done` runs on the main thread: for a file at the
  // next main-thread drain; over HTTP as the network delivery says, after at most the network
  // deadline, and with a body no larger than the network limit. With the "pending" fault it
  // runs while the task is still running, and the fetch never ends.
  void Fetch(std::chrono::seconds maxCacheAge, TaskCompletion done);
  // The last fetch's outcome; main thread.
  const RemoteConfigInfo& Info() const { return info_; }
  // Makes the last fetched values the active ones; `done` runs at the next main-thread drain.
  void Activate(TaskCompletion done);
  // The active values, key → text form, in key order; empty until the first activation.
  const std::map<std::string, std::string>& AllValues() const { return active_; }

 private:
  void FetchOverHttp(const TaskCompletion& done);
  void Settle(SourceText read, const TaskCompletion& done);

  const RemoteConfigSettings& settings_;
  const NetworkOptions& network_;
  RemoteConfigInfo info_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  GuardedPosts posts_;  // completions that run on this instance
  NetworkCalls calls_;  // last: its threads stop before the rest goes
};

}  // namespace sdk
