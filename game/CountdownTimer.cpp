/*
 * Once started, takes each frame's time off the seconds left and rewrites the label; on expiry it
 * reports the loss to the controller looked up on the first frame, then switches its own object
 * off.
 */
#include "game/CountdownTimer.h"

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/ui/TextLabel.h"
#include "game/ClockText.h"
#include "game/GameController.h"

namespace Zelvorn {

void CountdownTimer::OnFirstFrame() {
  ShowRemainingTime(timeRemaining);
  controller_ = GetEngine().FindFirstActive<GameController>();
  InitializeTimer();
}

void CountdownTimer::InitializeTimer() { uiPanel->SetActive(true); }

void CountdownTimer::StartCountdown() { running_ = true; }

void CountdownTimer::OnFrame() {
  if (!running_) return;
  if (timeRemaining > 0.0f) {
    timeRemaining -= GetEngine().GetTime().Delta();
    ShowRemainingTime(timeRemaining);  // the frame that crosses zero still shows its value
    return;
  }
  // Reached a frame after the crossing: 0.01 s left less a 0.02 s frame gives -0.01, shown as
  // 00:00, and the loss follows on the next frame.
  if (GameController* controller = controller_.Get()) controller->GameOverBecause(LossCause::TimeOut);
  timeText->SetText("Timer Out !");
  timeRemaining = 0.0f;
  // Keeps this branch from running again if the object is reactivated.
  running_ = false;
  Object().SetActive(false);
}

void CountdownTimer::ShowRemainingTime(float timeToDisplay) { timeText->SetText(ClockText(timeToDisplay)); }

void CountdownTimer::Describe(engine::TypeRegistration<CountdownTimer> type) {
  type.Required("uiPanel", &CountdownTimer::uiPanel)
      .Field("timeRemaining", &CountdownTimer::timeRemaining)
      .Required("timeText", &CountdownTimer::timeText)
      .Operation("InitializeTimer", &CountdownTimer::InitializeTimer)
      .Operation("StartCountdown", &CountdownTimer::StartCountdown);
}

}  // namespace Zelvorn
