#pragma once
// An engine on a temporary data folder with fresh stand-ins, its log and trace kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "sdk/stand_ins/StandIns.h"
#include "tests/engine/platform/TempFolder.h"

namespace sdk_test {

class StandInFixture : public ::testing::Test {
 protected:
  StandInFixture() {
    Install();
    engine.GetTrace().SetSink([this](const std::string& line) { trace.push_back(line); });
  }

  // Fresh stand-ins under the current `settings` and `network`.
  void Install() {
    standIns.reset();
    standIns = std::make_unique<sdk::StandIns>(settings, network);
  }
  // Runs the completions posted so far, as the next frame would.
  void Drain() { engine.MainThread().Drain(); }

  sdk::DeploymentSettings settings = sdk::DefaultDeploymentSettings();
  engine::LogCapture log;
  engine::test::TempFolder data;
  engine::Engine engine{engine::EngineSettings{{}, data.Path(), {}}};
  std::vector<std::string> trace;
  sdk::NetworkOptions network;
  std::unique_ptr<sdk::StandIns> standIns;  // after the engine, so that it goes first
};

}  // namespace sdk_test
