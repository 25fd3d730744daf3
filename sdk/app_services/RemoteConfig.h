#pragma once
// The app-services stand-in's default remote configuration instance: fetch, fetch information,
// activation and the activated values.
#include <chrono>
#include <map>
#include <string>
#include <string_view>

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
  // The one instance; it lives for the process, and InstallStandIns resets it.
  static RemoteConfig& DefaultInstance();

  // Fetches the values from the installed source. The stand-in keeps no cache, so every fetch
  // reads its source whatever `maxCacheAge`. `done` runs on the main thread at the engine's
  // next main-thread drain, which waits for an HTTP read still under way; with the "pending"
  // fault it runs while the task is still running, and the fetch never ends.
  void Fetch(std::chrono::seconds maxCacheAge, TaskCompletion done);
  // The last fetch's outcome; main thread.
  const RemoteConfigInfo& Info() const { return info_; }
  // Makes the last fetched values the active ones; `done` runs at the next main-thread drain.
  void Activate(TaskCompletion done);
  // The active values, key → text form, in key order; empty until the first activation.
  const std::map<std::string, std::string>& AllValues() const { return active_; }

  // Forgets every fetch and activation (InstallStandIns).
  void Reset();

 private:
  void Settle(SourceText read, const TaskCompletion& done);

  RemoteConfigInfo info_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
};

}  // namespace sdk
