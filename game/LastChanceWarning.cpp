/*
 * Polls the active countdown and the active block budget every frame and compares what is left
 * with the thresholds. Both watchers follow one pattern: a value at or below its threshold colours
 * the label and fires a hook, and remembering that value keeps the many frames it lasts from
 * firing again. Either source may be absent; its half then does nothing.
 */
#include "game/LastChanceWarning.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/ui/TextLabel.h"
#include "game/CountdownTimer.h"
#include "game/LimitedCubes.h"

namespace Zelvorn {

void LastChanceWarning::OnFirstFrame() {
  timer_ = GetEngine().FindFirstActive<CountdownTimer>();
  budget_ = GetEngine().FindFirstActive<LimitedCubes>();
}

void LastChanceWarning::OnFrame() {
  if (const CountdownTimer* timer = timer_.Get(); timer && timer->Running()) WatchTime(*timer);
  if (const LimitedCubes* budget = budget_.Get(); budget && budget->ModeOn()) WatchBlocks(*budget);
}

void LastChanceWarning::WatchTime(const CountdownTimer& timer) {
  // The clock shows whole seconds rounded up: "00:05" lasts from 5 s down to just above 4 s.
  const auto second = static_cast<int32_t>(std::ceil(timer.timeRemaining));
  // With lastSeconds 5, 5.3 s left rounds up to 6 and is ignored; 4.9 s gives 5 and warns, and
  // later frames at 5 stop at the warnedSecond_ test.
  if (second > lastSeconds || second <= 0 || second == warnedSecond_) return;
  warnedSecond_ = second;
  if (engine::TextLabel* text = timeText.Get()) text->color = warningColor;
  onLastSecond.Invoke();
}

void LastChanceWarning::WatchBlocks(const LimitedCubes& budget) {
  // A budget that starts at or below lastBlocks warns on the first frame it is watched, before any
  // paste.
  if (budget.blocksCount > lastBlocks || budget.blocksCount == warnedBlocks_) return;
  warnedBlocks_ = budget.blocksCount;
  if (engine::TextLabel* text = blocksText.Get()) text->color = warningColor;
  onLastBlock.Invoke();
}

void LastChanceWarning::Describe(engine::TypeRegistration<LastChanceWarning> type) {
  type.Field("lastSeconds", &LastChanceWarning::lastSeconds)
      .Field("lastBlocks", &LastChanceWarning::lastBlocks)
      .Field("warningColor", &LastChanceWarning::warningColor)
      .Field("timeText", &LastChanceWarning::timeText)
      .Field("blocksText", &LastChanceWarning::blocksText)
      .Field("onLastSecond", &LastChanceWarning::onLastSecond)
      .Field("onLastBlock", &LastChanceWarning::onLastBlock);
}

}  // namespace Zelvorn
