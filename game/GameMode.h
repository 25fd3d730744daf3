#pragma once
// Switches that initialise the level's mode components at the start of the level; a switch that
// is off turns nothing off.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
}  // namespace engine

namespace Zelvorn {

class CountdownTimer;
class LimitedCubes;

class GameMode : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<GameMode> type);

  bool enableCountdownTimmer = false;
  bool enableLimitedCubes = false;

  void OnFirstFrame() override;

 private:
  engine::Ref<CountdownTimer> countdownTimer_;
  engine::Ref<LimitedCubes> limitedCubes_;
};

}  // namespace Zelvorn
