/*
 * Counts down before an ad by having Tick queue itself once a second, and covers the game while
 * the popup is enabled. Open activates the object, which leads to OnEnabled, and the last Tick
 * dismisses it and makes the ad call.
 */
#include "ads/UIPopupAdsWarning.h"

#include <string>

#include "ads/GameCover.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "services/MainThreadScheduler.h"

void UIPopupAdsWarning::Describe(engine::TypeRegistration<UIPopupAdsWarning> type) {
  type.Field("timerText", &UIPopupAdsWarning::timerText)
      .Field("rotatingObject", &UIPopupAdsWarning::rotatingObject)
      .Field("rotationSpeed", &UIPopupAdsWarning::rotationSpeed)
      .Operation("Dismiss", &UIPopupAdsWarning::Dismiss);
}

void UIPopupAdsWarning::Open(std::function<void()> adCall) {
  Object().SetActive(true);
  // Shows 2 at once and 1 after a second; the step with 0 closes the popup and runs adCall.
  Tick(2, std::move(adCall));
}

namespace {
constexpr std::string_view kWarningCover = "ad_warning";
}  // namespace

void UIPopupAdsWarning::OnEnabled() {
  currentAngle = 0.0f;
  CoverGame(kWarningCover, true);
}

void UIPopupAdsWarning::OnDisabled() { CoverGame(kWarningCover, false); }

void UIPopupAdsWarning::Dismiss() { Object().SetActive(false); }

void UIPopupAdsWarning::Tick(int32_t seconds, std::function<void()> adCall) {
  if (seconds < 1) {
    Dismiss();
    if (adCall) adCall();
    return;
  }
  // The fixed "00:0" leaves room for one digit, so the start value must stay below 10.
  if (engine::TextLabel* label = timerText.Get()) label->SetText("00:0" + std::to_string(seconds));
  MainThreadScheduler::Schedule(
      [self = engine::Ref<UIPopupAdsWarning>(this), seconds, adCall = std::move(adCall)] {
        if (self) self->Tick(seconds - 1, adCall);
      },
      1.0f);
}

void UIPopupAdsWarning::OnFrame() {
  engine::UiRect* element = rotatingObject.Get();
  if (!element) return;
  // At 3 degrees a frame, a full turn takes 120 frames.
  currentAngle += rotationSpeed;
  // The element's own rotation is counter-clockwise for positive angles.
  element->SetWorldRotationDegrees(-currentAngle);
}
