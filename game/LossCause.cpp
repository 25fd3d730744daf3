/*
 * Looks up the fixed wording for a loss cause by its position in the enum.
 */
#include "game/LossCause.h"

namespace Zelvorn {

const LossCauseWords& WordsFor(LossCause cause) {
  // In the enum's order.
  static constexpr LossCauseWords kWords[] = {
      {"", "", ""},
      {"kill_zone", "touched a kill zone", "You hit a red stripe block!"},
      {"boxed_in", "the preview cube found no free cell", "No free cell for the next cube!"},
      {"time_out", "the countdown ran out", "Time ran out!"},
      {"out_of_blocks", "the last block was spent", "Out of blocks!"},
  };
  // The index is unchecked, so a new cause needs its row at the same position: TimeOut is 3 and
  // finds "time_out".
  return kWords[static_cast<int>(cause)];
}

}  // namespace Zelvorn
