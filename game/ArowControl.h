#pragma once
// The arrow-control power's effect: shows the arrow-control panel while the power runs.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
}

namespace Zelvorn {

class ArowControl : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> arowControlpanel;  // the arrow-control panel

  static void Describe(engine::TypeRegistration<ArowControl> type);

  void ShowArrowPanel();
  void HideArrowPanel();
};

}  // namespace Zelvorn
