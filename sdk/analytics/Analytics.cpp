#include "sdk/analytics/Analytics.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "sdk/ValueForms.h"
#include "sdk/analytics/DeviceIdHash.h"
#include "sdk/analytics/EventCollector.h"

namespace sdk {

namespace {

constexpr const char* kEventsFile = "analytics.jsonl";

// The events file is appended to without a sync, so a power cut can leave its last line torn:
// the next event then starts a line of its own instead of running on from the torn one.
bool EndsMidLine(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}
constexpr const char* kInstallIdFile = "install_id.txt";

// One start-up parameters answer: worked out on its own thread, handed to the callback only
// once the main thread opens the gate.
class StartupAnswer {
 public:
  // The worker starts inside the constructor and owns copies of everything it needs, so it never
  // reaches for the engine or the Analytics instance.
  StartupAnswer(StartupParametersCallback callback, std::vector<std::string> identifiers,
                std::filesystem::path installIdFile, std::string injectedError)
      : worker_([this, callback = std::move(callback), identifiers = std::move(identifiers),
                 installIdFile = std::move(installIdFile), injectedError = std::move(injectedError)] {
          Answer(callback, identifiers, installIdFile, injectedError);
        }) {}
  // An answer never delivered (the engine went first) is dropped; the worker is joined.
  ~StartupAnswer() {
    // The worker blocks on the gate, and the joining destructor of worker_ runs before that of
    // gate_. Without this false the join would wait forever.
    if (!delivered_) gate_.set_value(false);
  }
  StartupAnswer(const StartupAnswer&) = delete;
  StartupAnswer& operator=(const StartupAnswer&) = delete;

  // Main thread: lets the worker call back, and waits until it has.
  void Deliver() {
    // Set before the gate opens so that the destructor does not set the promise again, which would
    // throw.
    delivered_ = true;
    gate_.set_value(true);
    // Returns only after the callback has finished, so the callback must not itself wait for the
    // main thread.
    worker_.join();
  }

 private:
  void Answer(const StartupParametersCallback& callback, const std::vector<std::string>& identifiers,
              const std::filesystem::path& installIdFile, const std::string& injectedError) {
    std::optional<StartupParameters> result;
    std::optional<StartupError> error;
    if (!injectedError.empty()) {
      error = StartupError{injectedError};
    } else {
      result.emplace();
      for (const std::string& id : identifiers) {
        // Unknown identifiers are skipped without an error; a request with no known one succeeds
        // with an empty map.
        if (id != kDeviceIdHashParameter) continue;
        std::string why;
        std::optional<std::string> hash = DeviceIdHash(installIdFile, why);
        if (!hash) {
          error = StartupError{"no device id: " + why};
          // Dropping the result keeps the promise that exactly one of the two pointers is set.
          result.reset();
          break;
        }
        result->values[id] = *hash;
      }
    }
    // The work above is finished by now, and only its delivery waits. False means the answer was
    // dropped, and the callback is never called.
    if (!opened_.get()) return;
    callback(result ? &*result : nullptr, error ? &*error : nullptr);
  }

  std::promise<bool> gate_;
  std::shared_future<bool> opened_ = gate_.get_future().share();
  bool delivered_ = false;
  std::jthread worker_;  // last: starts once the gate exists, and is joined before it goes
};

// Empty without a data folder: the id is then neither read nor kept, and the hash is refused.
std::filesystem::path InstallIdFile(const engine::Engine& engine) {
  return engine.HasDataFolder() ? engine.DataFolder() / kInstallIdFile : std::filesystem::path();
}

}  // namespace

Analytics::Analytics(const AnalyticsSettings& settings, const NetworkOptions& network)
    : settings_(settings), network_(network) {}

Analytics::~Analytics() = default;

void Analytics::WriteLine(const std::string& line) {
  if (settings_.backend == AnalyticsBackend::Collector) {
    if (!collector_) {
      std::optional<HttpUrl> url = ParseHttpUrl(settings_.collectorUrl);
      if (!url) {
        engine::LogWarning("analytics: event dropped: \"" + settings_.collectorUrl + "\" is not an http:// URL");
        return;
      }
      collector_ = std::make_unique<EventCollector>(*url, network_.limits);
    }
    collector_->Add(line);
    return;
  }
  const engine::Engine& engine = engine::Engine::Current();
  if (!engine.HasDataFolder()) return;  // an engine without one keeps nothing: the trace still has the event
  if (std::filesystem::path file = engine.DataFolder() / kEventsFile; file != eventsFile_ || !events_) {
    events_.close();
    events_.clear();
    const bool tornLastLine = EndsMidLine(file);
    events_.open(file, std::ios::binary | std::ios::app);
    if (tornLastLine) events_ << '\n';
    eventsFile_ = std::move(file);
  }
  events_ << line << '\n';
  if (!events_.flush()) engine::LogWarning("analytics: event dropped: cannot write " + eventsFile_.string());
}

void Analytics::Receive(const std::string& name, const std::string* parametersJson) {
  engine::Engine& engine = engine::Engine::Current();
  // Recorded before any check, so the trace also holds events that are dropped below.
  if (engine.GetTrace().Enabled())
    engine.GetTrace().Record(
        engine.GetTime().Frame(), "analytics",
        {{"name", name}, {"parameters", parametersJson ? nlohmann::json(*parametersJson) : nlohmann::json()}});
  if (!activated_) {
    engine::LogWarning("analytics: event " + name + " dropped: the service is not activated");
    return;
  }
  nlohmann::ordered_json line{{"event", name}, {"parameters", nullptr}};
  if (parametersJson) {
    // The false turns off exceptions: malformed text comes back as a discarded value. The ordered
    // type keeps the caller's key order in the written line.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::parse(*parametersJson, nullptr, false);
    if (parameters.is_discarded() || !parameters.is_object()) {
      engine::LogWarning("analytics: event " + name + " dropped: its parameters are not a JSON object");
      return;
    }
    line["parameters"] = std::move(parameters);
  }
  // Indent -1 keeps the event on one line, as the line-based format needs. Invalid UTF-8 is
  // replaced, where the default handler would throw.
  WriteLine(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Analytics::Activate(const AnalyticsConfig& config) {
  // A refused key leaves activated_ as it was, so an earlier successful activation stays in force.
  if (!IsUuid(config.Key().Reveal())) {
    engine::LogError("analytics: activation refused: the API key is not in UUID form");
    return;
  }
  activated_ = true;
}

void Analytics::RequestStartupParameters(StartupParametersCallback callback,
                                         std::vector<std::string> identifiers) const {
  engine::Engine& engine = engine::Engine::Current();
  // The worker starts here, before the post. The posted closure then holds the only reference, so
  // destroying it without running it destroys the answer and releases the worker without a
  // callback.
  auto answer = std::make_shared<StartupAnswer>(std::move(callback), std::move(identifiers), InstallIdFile(engine),
                                                settings_.startupParametersError);
  engine.MainThread().Post([answer] { answer->Deliver(); });
}

void Analytics::ReportEvent(const std::string& name) { Receive(name, nullptr); }

void Analytics::ReportEvent(const std::string& name, const std::string& parametersJson) {
  Receive(name, &parametersJson);
}

void Analytics::Flush() {
  // Without a collector nothing is buffered: file lines are flushed as they are written.
  if (collector_) collector_->Flush();
}

}  // namespace sdk
