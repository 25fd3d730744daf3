/*
 * Fetches key/value settings from a file or an HTTP URL and holds them in two stages: a successful
 * fetch fills fetched_, and Activate copies that into active_, which is what readers see. File and
 * HTTP reads both end in Settle, which parses the text, records the outcome and runs the
 * completion. Injected faults skip Settle and post a ready-made outcome instead. State changes
 * inside those callbacks on the main thread, so a caller sees nothing new when the call itself
 * returns.
 */
#include "sdk/app_services/RemoteConfig.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Log.h"
#include "sdk/Http.h"
#include "sdk/PostAfter.h"
#include "sdk/app_services/RemoteValues.h"

namespace sdk {

namespace {

std::chrono::sys_seconds FetchClock() {
  const double now = engine::Engine::Current().GetTime().ServiceNow();
  // Whole seconds, rounded down: a service time of 5.9 gives 2000-01-01 00:00:05.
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

void RemoteConfig::Fetch(std::chrono::seconds /*maxCacheAge*/, TaskCompletion done) {
  engine::Engine& engine = engine::Engine::Current();
  auto settleWith = [this, done](LastFetchStatus status, Task task) {
    return [this, done, status, task] {
      info_.lastFetchStatus = status;
      done(task);
    };
  };
  switch (settings_.fetchFault) {
    case FetchFault::Pending:
      posts_.Post(engine.MainThread(), settleWith(LastFetchStatus::Pending, Task(TaskStatus::Running)));
      return;
    case FetchFault::Fail:
      posts_.Post(engine.MainThread(),
                  settleWith(LastFetchStatus::Failure, Task(TaskStatus::Faulted, "the fetch failed (injected fault)")));
      return;
    case FetchFault::Cancel:
      // The fetch status has no cancelled value, so a cancelled task is recorded as a failure.
      posts_.Post(engine.MainThread(), settleWith(LastFetchStatus::Failure, Task(TaskStatus::Cancelled)));
      return;
    case FetchFault::None:
      break;
  }
  if (settings_.source == RemoteConfigSource::Url) {
    FetchOverHttp(done);
    return;
  }
  PostAfter(posts_, engine, settings_.fetchLatency,
            [this, done, dataFolder = engine.DataFolder(), assetsFolder = engine::Assets(engine).Root()] {
              Settle(ReadValuesFile(settings_, dataFolder, assetsFolder), done);
            });
}

void RemoteConfig::FetchOverHttp(const TaskCompletion& done) {
  engine::MainThreadQueue& mainThread = engine::Engine::Current().MainThread();
  const std::optional<HttpUrl> url = ParseHttpUrl(settings_.url);
  if (!url) {
    posts_.Post(mainThread, [this, done, text = settings_.url] {
      Settle(SourceText{std::nullopt, "\"" + text + "\" is not an http:// URL", text}, done);
    });
    return;
  }
  // The first callback works on copies alone because it runs off the main thread; the second
  // touches the members.
  calls_.Start<SourceText>(
      mainThread,
      [url = *url, limits = network_.limits, source = settings_.url](std::stop_token stop) {
        HttpReply reply = HttpGet(url, limits, std::move(stop));
        return SourceText{std::move(reply.body), std::move(reply.error), source};
      },
      [this, done](SourceText read) { Settle(std::move(read), done); });
}

void RemoteConfig::Settle(SourceText read, const TaskCompletion& done) {
  std::string error = std::move(read.error);
  RemoteValuesRead values;
  if (read.text) {
    values = ParseRemoteValues(*read.text);
    if (!values.error.empty()) error = read.source + ": " + values.error;
  }
  // A failure leaves fetched_ and the fetch time alone, so a later Activate still applies the last
  // good values.
  if (!error.empty()) {
    engine::LogWarning("remote configuration: the fetch failed: " + error);
    info_.lastFetchStatus = LastFetchStatus::Failure;
    done(Task(TaskStatus::Faulted, error));
    return;
  }
  // The new set replaces the old one whole, so a key gone from the source disappears.
  fetched_ = std::move(values.values);
  info_ = RemoteConfigInfo{LastFetchStatus::Success, FetchClock()};
  done(Task(TaskStatus::Completed));
}

void RemoteConfig::Activate(TaskCompletion done) {
  posts_.Post(engine::Engine::Current().MainThread(), [this, done = std::move(done)] {
    // Copies what is fetched when the callback runs, not when Activate was called, and keeps
    // fetched_ for further activations.
    active_ = fetched_;
    done(Task(TaskStatus::Completed));
  });
}

}  // namespace sdk
