#include "presentation/OpenClosePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/Button.h"

namespace Zelvorn {

void OpenClosePanel::OnCreated() {
  auto* button = Object().GetComponent<engine::Button>();
  if (!button) return;
  // The listener lives as long as the button; the button's object is this component's, so the
  // component outlives every click that can reach it.
  button->onClick.AddListener([this] { TogglePanels(); });
}

void OpenClosePanel::TogglePanels() {
  for (const auto& panel : UIpanel)
    if (panel) panel->SetActive(!panel->ActiveSelf());
}

void OpenClosePanel::Describe(engine::TypeRegistration<OpenClosePanel> type) {
  type.Field("UIpanel", &OpenClosePanel::UIpanel);
}

}  // namespace Zelvorn
