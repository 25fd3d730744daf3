#pragma once
// Shows the tutorial panel until the player has finished the tutorial once; the stored "state"
// keeps it finished in every later run.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
}

namespace Zelvorn {

class TutorialManager : public engine::Component {
 public:
  static constexpr const char* kStateKey = "state";  // stored int; only ever written as 1
  static constexpr int32_t kFinished = 1;

  engine::Ref<engine::SceneObject> panel;  // the tutorial panel
  int32_t state = 0;                       // 1: finished, anything else: not; replaced by the stored value

  // Shows `panel` while the tutorial is not finished, hides it once it is.
  void RefreshTutorialPanel();
  // Hides this component's own object and remembers for good that the tutorial is finished.
  void FinishTutorial();

  void OnFirstFrame() override;

  static void Describe(engine::TypeRegistration<TutorialManager> type);
};

}  // namespace Zelvorn
