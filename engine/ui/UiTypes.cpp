/*
 * Makes the UI components known to the type registry under fixed names. AddComponent returns a
 * registration for each class, and the class's own Describe fills it in.
 */
#include "engine/ui/UiTypes.h"

#include "engine/data/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/DisplayGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

namespace engine {

void RegisterUiTypes() {
  Registry& registry = TypeRegistry();
  // Names and numbers are paired by hand, so a change to the values of TextAlignment needs the
  // same change here.
  registry.AddEnum<TextAlignment>("TextAlignment", {{"Left", 0}, {"Center", 1}, {"Right", 2}});
  UiCanvas::Describe(registry.AddComponent<UiCanvas>("UiCanvas"));
  UiRect::Describe(registry.AddComponent<UiRect>("UiRect"));
  TextLabel::Describe(registry.AddComponent<TextLabel>("TextLabel"));
  Image::Describe(registry.AddComponent<Image>("Image"));
  Button::Describe(registry.AddComponent<Button>("Button"));
  Toggle::Describe(registry.AddComponent<Toggle>("Toggle"));
  DisplayGroup::Describe(registry.AddComponent<DisplayGroup>("DisplayGroup"));
}

}  // namespace engine
