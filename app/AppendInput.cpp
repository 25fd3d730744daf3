/*
 * Merges two input batches in arrival order by moving key names and click paths and copying taps,
 * so `from` must not be read afterwards; an unset focus keeps the earlier one.
 */
#include "app/AppendInput.h"

#include <iterator>

namespace zelvorn_app {

void AppendInput(engine::FrameInput& to, engine::FrameInput&& from) {
  to.keysDown.insert(to.keysDown.end(), std::make_move_iterator(from.keysDown.begin()),
                     std::make_move_iterator(from.keysDown.end()));
  to.taps.insert(to.taps.end(), from.taps.begin(), from.taps.end());
  to.clicks.insert(to.clicks.end(), std::make_move_iterator(from.clicks.begin()),
                   std::make_move_iterator(from.clicks.end()));
  if (from.focus) to.focus = from.focus;
}

}  // namespace zelvorn_app
