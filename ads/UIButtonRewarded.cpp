/*
 * Offers the next level in return for an ad. The button polls until AdsManager has a video ad,
 * then becomes visible; a click hands AdvanceLevel over as the callback to run when the ad has run
 * to its end.
 */
#include "ads/UIButtonRewarded.h"

#include "ads/AdsManager.h"
#include "engine/data/Registry.h"
#include "engine/ui/DisplayGroup.h"
#include "game/GameController.h"
#include "game/LevelSystem.h"
#include "services/AnalyticsReporter.h"
#include "services/MainThreadScheduler.h"

namespace {

constexpr float kReadinessPoll = 0.33f;  // seconds between looks for a ready video ad

// The level index is raised before the game controller reloads the scene. Either step is skipped
// when its instance does not exist.
void AdvanceLevel() {
  if (Zelvorn::LevelSystem* levels = Zelvorn::LevelSystem::Instance()) levels->NextLevel();
  if (Zelvorn::GameController* game = Zelvorn::GameController::Instance()) game->NextLevel();
}

}  // namespace

void UIButtonRewarded::Describe(engine::TypeRegistration<UIButtonRewarded> type) {
  type.Required("_canvasGroup", &UIButtonRewarded::_canvasGroup)
      .Operation("HandleClick", &UIButtonRewarded::HandleClick);
}

// Opacity alone would leave an invisible button that still takes touches, so all three settings
// change together.
void UIButtonRewarded::SetVisible(bool active) {
  _canvasGroup->opacity = active ? 1.0f : 0.0f;
  _canvasGroup->interactable = active;
  _canvasGroup->blocksTouches = active;
}

void UIButtonRewarded::PollAdReadiness() {
  if (AdsManager::IsVideoAdReady()) {
    SetVisible(true);
    return;
  }
  // Reached only while no ad is ready; once one is, no further look is scheduled.
  MainThreadScheduler::Schedule(
      [self = engine::Ref<UIButtonRewarded>(this)] {
        if (self) self->PollAdReadiness();
      },
      kReadinessPoll);
}

void UIButtonRewarded::HandleClick() {
  AnalyticsReporter::LogEvent("ad_button_clicked");
  AdsManager::ShowRewardedOrInterstitial(AdvanceLevel);
}
