#pragma once
// A level of the scenario stage loaded in this process with the trace collected, for tests that
// drive the bank, the shop and the power effects directly. One engine (and one fresh store) per
// object, so a table of cases can build one for each case.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextLabel.h"
#include "game/EconomicSystem.h"
#include "game/UpgradeSystem.h"
#include "sdk/stand_ins/StandIns.h"
#include "tests/scenarios/Scenario.h"

struct EconomyStage {
  // Values meant to be stored before the game starts go into Prefs() before Load; edits of the
  // shop's entries go in after it: the shop reads them in its first frame.
  engine::Preferences& Prefs() { return engine.StoredPreferences(); }
  bool Load(scenario::Level level = scenario::kEconomyCorridor) {
    zelvorn_app::RegisterAllTypes();
    engine.GetTrace().SetSink([this](const std::string& line) { events.push_back(nlohmann::json::parse(line)); });
    Prefs().SetInt("Levels_Levels_System", level);
    if (!engine::Scenes(engine).LoadNow(std::string(ZELVORN_SOURCE_DIR) + "/tests/scenarios/stage.json")) return false;
    bank = Zelvorn::EconomicSystem::Instance();
    shop = Zelvorn::UpgradeSystem::Instance();
    return bank && shop;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
  // Events of `kind` recorded so far (and, when given, about `object`).
  std::vector<nlohmann::json> Events(const std::string& kind, const std::string& object = "") const {
    std::vector<nlohmann::json> out;
    for (const auto& e : events)
      if (e["event"] == kind && (object.empty() || e.value("object", "") == object)) out.push_back(e);
    return out;
  }
  engine::SceneObject& Find(const std::string& path) const {
    engine::SceneObject* object = engine.Find(path);
    if (!object) ADD_FAILURE() << "no " << path;
    return *object;
  }
  const std::string& Label(const std::string& path) const {
    return Find(path).GetComponent<engine::TextLabel>()->Text();
  }

  static constexpr float kFrame = 1.0f / 60.0f;
  engine::Engine engine;
  sdk::StandIns standIns{sdk::DefaultDeploymentSettings()};  // the stage's service object uses them
  std::vector<nlohmann::json> events;
  Zelvorn::EconomicSystem* bank = nullptr;
  Zelvorn::UpgradeSystem* shop = nullptr;
};
