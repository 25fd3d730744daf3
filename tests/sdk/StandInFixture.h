#pragma once
// An engine on a temporary data folder with the stand-ins installed afresh, its log and trace kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "sdk/StandIns.h"
#include "tests/engine/platform/TempFolder.h"

namespace sdk_test {

class StandInFixture : public ::testing::Test {
 protected:
  StandInFixture() {
    sdk::InstallStandIns(settings);
    engine.GetTrace().SetSink([this](const std::string& line) { trace.push_back(line); });
  }
  ~StandInFixture() override { sdk::ShutDownStandIns(); }

  // Installs changed settings; the stand-ins start afresh.
  void Install() { sdk::InstallStandIns(settings); }
  // Runs the completions posted so far, as the next frame would.
  void Drain() { engine.MainThread().Drain(); }

  sdk::DeploymentSettings settings = sdk::DefaultDeploymentSettings();
  engine::LogCapture log;
  engine::test::TempFolder data;
  engine::Engine engine{engine::EngineSettings{{}, data.Path(), {}}};
  std::vector<std::string> trace;
};

}  // namespace sdk_test
