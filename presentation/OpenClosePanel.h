#pragma once
// Makes the button on its own object flip a set of panels: every click turns each panel's own
// active flag around, panel by panel, so a shown and a hidden panel swap places.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
}

namespace Zelvorn {

class OpenClosePanel : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> UIpanel;  // flipped in this order; gone ones are skipped

  // Listens to the click of the Button on the same object (none there: nothing to listen to).
  void OnCreated() override;

  static void Describe(engine::TypeRegistration<OpenClosePanel> type);

 private:
  void TogglePanels();
};

}  // namespace Zelvorn
