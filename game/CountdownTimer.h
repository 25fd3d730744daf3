#pragma once
// The countdown mode: the level is lost when the time runs out. It starts with the first paste.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
class TextLabel;
}  // namespace engine

namespace Zelvorn {

class GameController;

class CountdownTimer : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<CountdownTimer> type);

  engine::Ref<engine::SceneObject> uiPanel;  // the timer's panel
  float timeRemaining = 0.0f;                // seconds left; the scene sets the start, 1 to 500
  engine::Ref<engine::TextLabel> timeText;   // the time left, then "Timer Out !"

  void InitializeTimer();  // shows the panel
  void StartCountdown();   // the countdown runs from now on
  bool Running() const { return running_; }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ShowRemainingTime(float timeToDisplay);

  engine::Ref<GameController> controller_;
  bool running_ = false;
};

}  // namespace Zelvorn
