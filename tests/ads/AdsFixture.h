#pragma once
// An engine with a registered scheduler and the ad mediation stand-in under `settings`, its log and
// trace kept, the services' static state as at start-up. Ads answer fast: loads in 0.5 s, ads
// that run 2 s. Frames are 1/64 s, so that delays of whole seconds are whole frames.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/stand_ins/StandIns.h"
#include "services/AnalyticsReporter.h"
#include "services/MainThreadScheduler.h"
#include "services/RemoteConfigStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace ads_test {

constexpr float kFrame = 1.0f / 64.0f;

class AdsFixture : public ::testing::Test {
 protected:
  AdsFixture() {
    settings.ads.network.loadLatency = {0.5f, 0.5f};
    settings.ads.network.adLength = {2.0f, 2.0f};
    AnalyticsReporter::ResetForTests();
    engine.GetTrace().SetSink([this](const std::string& line) { trace.push_back(line); });
    Install();
    engine::SceneObject& services = engine.CreateObject("Services");
    scheduler = &services.AddComponent<MainThreadScheduler>();  // registers: the object is live
  }
  // Fresh stand-ins under `settings`; whatever held the old SDK must be gone.
  void Install() {
    standIns.reset();
    standIns = std::make_unique<sdk::StandIns>(settings);
    Sdk().Seed(3);
  }
  sdk::AdMediation& Sdk() { return standIns->GetAdMediation(); }
  void Seconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) engine.Frame(kFrame);
  }
  // The "ad" trace events so far whose "what" is `what`, as "format what".
  std::vector<std::string> AdEvents(const std::string& what) const {
    std::vector<std::string> found;
    for (const std::string& line : trace) {
      const nlohmann::json event = nlohmann::json::parse(line);
      if (event["event"] == "ad" && event["what"] == what) found.push_back(event.value("format", "") + " " + what);
    }
    return found;
  }
  // Frames of the "ad" trace events with this format and "what".
  std::vector<uint64_t> AdFrames(const std::string& format, const std::string& what) const {
    std::vector<uint64_t> frames;
    for (const std::string& line : trace) {
      const nlohmann::json event = nlohmann::json::parse(line);
      if (event["event"] == "ad" && event.value("format", "") == format && event["what"] == what)
        frames.push_back(event["frame"]);
    }
    return frames;
  }

  sdk::DeploymentSettings settings = sdk::DefaultDeploymentSettings();
  engine::LogCapture log;
  engine::test::TempFolder data;
  engine::Engine engine{engine::EngineSettings{{}, data.Path(), {}}};
  std::vector<std::string> trace;
  MainThreadScheduler* scheduler = nullptr;
  std::unique_ptr<sdk::StandIns> standIns;  // after the engine, so that it goes first
};

}  // namespace ads_test
