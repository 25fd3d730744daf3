#pragma once
// Switches that initialise the level's mode components at the start of the level; a switch that
// is off turns nothing off.
#include "engine/core/Component.h"

namespace Zelvorn {

class CountdownTimer;
class LimitedCubes;

class GameMode : public engine::Component {
 public:
  bool enableCountdownTimmer = false;
  bool enableLimitedCubes = false;

  void OnFirstFrame() override;

 private:
  engine::Ref<CountdownTimer> countdownTimer_;
  engine::Ref<LimitedCubes> limitedCubes_;
};

}  // namespace Zelvorn
