#pragma once
// Why a level was lost, as the game knows it when it ends the level, and the words each reader
// uses for it: the trace, the headless run's summary line and the level-over panel.
#include <string_view>

namespace Zelvorn {

enum class LossCause {
  Unnamed,      // GameOver without a cause (called by name from scene data)
  KillZone,     // the main cube touched a kill zone
  BoxedIn,      // the preview cube found no free cell
  TimeOut,      // the countdown ran out
  OutOfBlocks,  // the last block was spent
};

struct LossCauseWords {
  std::string_view trace;    // the "cause" of the "game_over" trace event; "" for none
  std::string_view summary;  // in the headless run's summary line; "" for none
  std::string_view player;   // a sentence on the level-over panel; "" for none
};

const LossCauseWords& WordsFor(LossCause cause);

}  // namespace Zelvorn
