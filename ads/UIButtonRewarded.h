#pragma once
// The button that takes the player on to the next level in exchange for an ad (a rewarded one,
// or an interstitial under the remote switch). Hidden and inert from every enable; before its
// first frame it starts asking, every 0.33 s on the scheduler, whether a video ad is ready, and
// shows itself for good once one is. The poll ends when the button is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeRegistration;
class DisplayGroup;
}  // namespace engine

class UIButtonRewarded : public engine::Component {
 public:
  engine::Ref<engine::DisplayGroup> _canvasGroup;  // scene-set, required: the button's display group

  // Logs "ad_button_clicked" and asks for an ad; once it has run to its end, the level index goes
  // up and the scene reloads (LevelSystem.NextLevel, then GameController.NextLevel).
  void HandleClick();

  void OnEnabled() override { SetVisible(false); }
  void OnFirstFrame() override { PollAdReadiness(); }

  static void Describe(engine::TypeRegistration<UIButtonRewarded> type);

 private:
  // Opacity 1 or 0; clicks and touches taken or let through.
  void SetVisible(bool active);
  void PollAdReadiness();
};
