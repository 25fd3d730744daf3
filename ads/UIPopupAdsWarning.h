#pragma once
// The popup before each cycle interstitial: shows itself, counts down two seconds on its label
// ("00:02", then "00:01"), spins an element while it is up, then closes and runs the ad call.
// The countdown runs on the scheduler; a step whose popup is gone ends there.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeRegistration;
class TextLabel;
class UiRect;
}  // namespace engine

class UIPopupAdsWarning : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> timerText;    // scene-set, may be missing: the countdown runs without a label
  engine::Ref<engine::UiRect> rotatingObject;  // scene-set, may be missing: no spin
  float rotationSpeed = 3.0f;                  // degrees added to the spin every frame (not per second)

  // Activates the popup's own object and starts the countdown; `adCall` (may be empty) runs
  // when it ends, 2 s of scheduler time later.
  void Open(std::function<void()> adCall);
  // Deactivates the popup's own object.
  void Dismiss();

  // Up, it covers the game (GameCover) until it is disabled or destroyed.
  void OnEnabled() override;
  void OnDisabled() override;
  // Turns rotatingObject clockwise by rotationSpeed.
  void OnFrame() override;

  static void Describe(engine::TypeRegistration<UIPopupAdsWarning> type);

 private:
  void Tick(int32_t seconds, std::function<void()> adCall);

  float currentAngle = 0.0f;  // degrees; 0 at every enable
};
