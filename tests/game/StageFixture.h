#pragma once
// A level of tests/scenarios/stage.json loaded into an engine in this process, for tests that
// drive the game's components directly.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/storage/Preferences.h"
#include "game/GameController.h"
#include "sdk/stand_ins/StandIns.h"
#include "tests/scenarios/Scenario.h"

class StageFixture : public ::testing::Test {
 protected:
  void Load(scenario::Level level) {
    zelvorn_app::RegisterAllTypes();
    engine.StoredPreferences().SetInt("Levels_Levels_System", level);
    ASSERT_TRUE(engine::Scenes(engine).LoadNow(std::string(ZELVORN_SOURCE_DIR) + "/tests/scenarios/stage.json"));
    controller = Zelvorn::GameController::Instance();
    ASSERT_NE(controller, nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0f / 60.0f);
  }
  // Ends the test (GoogleTest reports the exception) when the object is missing.
  engine::SceneObject& Find(const std::string& path) {
    engine::SceneObject* object = engine.Find(path);
    if (!object) throw std::runtime_error("the stage has no " + path);
    return *object;
  }

  engine::Engine engine;
  sdk::StandIns standIns{sdk::DefaultDeploymentSettings()};  // the stage's service object uses them
  Zelvorn::GameController* controller = nullptr;
};
