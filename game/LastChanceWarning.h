#pragma once
// Warns as a level runs short: in the countdown's last seconds and at the budget's last blocks
// the count turns to the warning colour, and a hook fires for each second and each block left
// (the scene ties a tick and a pulse to it; reduced motion keeps the colour and the tick).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneHook.h"

namespace engine {
template <class T>
class TypeRegistration;
class TextLabel;
}  // namespace engine

namespace Zelvorn {

class CountdownTimer;
class LimitedCubes;

class LastChanceWarning : public engine::Component {
 public:
  int32_t lastSeconds = 5;  // whole seconds left from which the countdown warns; default 5
  int32_t lastBlocks = 1;   // blocks left from which the budget warns; default 1
  engine::Color warningColor{1.0f, 0.36f, 0.3f, 1.0f};
  engine::Ref<engine::TextLabel> timeText;    // the countdown's label; none: the time never warns
  engine::Ref<engine::TextLabel> blocksText;  // the budget's label; none: the blocks never warn
  engine::SceneHook onLastSecond;             // each whole second of the last ones, as it begins
  engine::SceneHook onLastBlock;              // each paste that leaves the budget at or below lastBlocks

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Describe(engine::TypeRegistration<LastChanceWarning> type);

 private:
  void WatchTime(const CountdownTimer& timer);
  void WatchBlocks(const LimitedCubes& budget);

  engine::Ref<CountdownTimer> timer_;
  engine::Ref<LimitedCubes> budget_;
  int32_t warnedSecond_ = -1;  // the last second warned of; -1: none yet
  int32_t warnedBlocks_ = -1;  // the block count last warned of; -1: none yet
};

}  // namespace Zelvorn
