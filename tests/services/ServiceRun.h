#pragma once
// One launch of the app's service layer, as a test sees it: fresh stand-ins, the
// static state of the services as at process start, an engine on the given data folder, and
// every log line and trace line of the launch kept.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Log.h"
#include "sdk/DeploymentSettings.h"
#include "sdk/stand_ins/StandIns.h"
#include "services/AnalyticsReporter.h"
#include "services/RegisterServiceTypes.h"
#include "services/RemoteConfigStore.h"

namespace services_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kServiceScene = "scenes/service-test.json";

class ServiceRun {
 public:
  ServiceRun(const std::filesystem::path& dataFolder,
             const sdk::DeploymentSettings& settings = sdk::DefaultDeploymentSettings(),
             const sdk::NetworkOptions& network = {}) {
    RegisterServiceTypes();
    AnalyticsReporter::ResetForTests();
    engine::EngineSettings engineSettings;
    engineSettings.dataFolder = dataFolder;
    engine_ = std::make_unique<engine::Engine>(engineSettings);
    engine_->GetTrace().SetSink([this](const std::string& line) { trace_.push_back(line); });
    standIns_ = std::make_unique<sdk::StandIns>(settings, network);
  }
  ~ServiceRun() {
    standIns_.reset();
    engine_.reset();
  }
  ServiceRun(const ServiceRun&) = delete;
  ServiceRun& operator=(const ServiceRun&) = delete;

  engine::Engine& Engine() { return *engine_; }
  const engine::LogCapture& Log() const { return log_; }
  const std::vector<std::string>& TraceLines() const { return trace_; }

  // Loads the test scene that holds just the service object; false when it is refused.
  bool LoadServiceScene() { return engine::Scenes(*engine_).LoadNow(kServiceScene); }
  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) engine_->Frame(seconds);
  }
  // Quitting hooks, then every object destroyed with its hooks, as when the app ends.
  void Quit() { engine_->Quit(); }

  // The analytics events the stand-in received, as "name" or "name {parameters text}".
  std::vector<std::string> AnalyticsEvents() const {
    std::vector<std::string> events;
    for (const std::string& line : trace_) {
      const nlohmann::json event = nlohmann::json::parse(line);
      if (event["event"] != "analytics") continue;
      const nlohmann::json& parameters = event["parameters"];
      events.push_back(event["name"].get<std::string>() +
                       (parameters.is_null() ? "" : " " + parameters.get<std::string>()));
    }
    return events;
  }
  size_t Count(engine::LogLevel level, const std::string& text) const { return log_.Count(level, text); }
  size_t ErrorCount() const {
    size_t errors = 0;
    for (const engine::LogLine& line : log_.Lines()) errors += line.level == engine::LogLevel::Error;
    return errors;
  }

 private:
  engine::LogCapture log_;
  std::vector<std::string> trace_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<sdk::StandIns> standIns_;
};

}  // namespace services_test
