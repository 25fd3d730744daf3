#pragma once
// Every state a player meets, each reached by playing the real scene headless: the input script
// up to it, the frame looked at, and what the stored progress holds before the launch. The
// window's and the terminal's layout tests walk the same states.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/platform/TempFolder.h"

namespace app_test {

struct PlayerState {
  const char* name;
  int frames;          // the frame looked at
  std::string script;  // the input script up to it
  int level = 1;       // stored level to start at
  bool tutorialDone = false;
  uint64_t seed = 1;
};

inline const std::vector<PlayerState>& PlayerStates() {
  static const std::string kTutorial = "2.05 click /Canvas/Tutorial/Tutorial Panel\n";
  static const std::string kWin = kTutorial + "3.6 tap\n3.8 tap\n4.3 tap\n4.5 tap\n";
  static const std::string kPowers = kTutorial + "3.8 tap\n5.5 tap\n6.6 tap\n";
  static const std::string kShop = kTutorial +
                                   "2.9 key up\n3 key up\n3.1 click /Canvas/Shop Button\n"
                                   "3.2 click /Canvas/Shop Panel/Entry 0/Buy Button\n3.5 click /Canvas/Shop "
                                   "Panel/Entry 1/Buy Button\n"
                                   "3.8 click /Canvas/Shop Panel/Entry 2/Buy Button\n";
  static const std::vector<PlayerState> states = {
      {"loading", 30, ""},
      {"tutorial", 150, ""},
      {"play", 200, kTutorial},
      {"paste", 232, kTutorial + "3.6 tap\n3.8 tap\n"},
      {"one power", 260, kPowers},
      {"all powers", 458, kPowers},
      {"arrow panel", 360, kTutorial + "3.8 tap\n5.5 tap\n"},
      {"win", 300, kWin},
      {"loss: kill zone", 220, kTutorial + "2.9 tap\n"},
      {"loss: time out", 2100, "0.1 ad close\n1.6 tap\n", 2, true},  // the end panel's ad closed at once
      {"shop, gold", 258, kShop},
      {"shop, no gold", 200, kTutorial + "2.5 click /Canvas/Shop Button\n"},
      {"shop over win", 330, kWin + "5 click /Canvas/Level Win Panel/Shop Button\n"},
      {"settings", 175, kTutorial + "2.3 click /Canvas/Gear Button\n"},
      {"banner", 840, kTutorial},
      {"popup", 1260, kTutorial},
      {"interstitial", 1500, kTutorial + "2.9 tap\n"},  // kept for the end panel
      {"rewarded", 360, kTutorial + "2.9 tap\n4 click /Canvas/Level Over Panel/Skip Level Button\n"},
      {"skip offered", 630, kTutorial},
      {"help", 175, kTutorial + "2.3 click /Canvas/Help Button\n"},
      {"all levels done", 180, "", 25, true},
  };
  return states;
}

// A session launched into `state`'s stored progress with its script, in `data`; not yet run.
inline std::unique_ptr<zelvorn_app::GameSession> StartAt(const PlayerState& state, const engine::test::TempFolder& data,
                                                         std::string& error) {
  {
    engine::Preferences stored = engine::Preferences::Open(data / "prefs.sqlite3");
    if (state.level > 1) stored.SetInt("Levels_Levels_System", state.level - 1);
    if (state.tutorialDone) stored.SetInt("state", 1);
  }
  std::ofstream(data / "script.txt") << state.script;
  zelvorn_app::SessionOptions options;
  options.dataDir = data.Path();
  options.script = data / "script.txt";
  options.seed = state.seed;
  return zelvorn_app::GameSession::Start(options, error);
}

}  // namespace app_test
