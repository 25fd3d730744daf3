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
  registry.AddEnum<TextAlignment>("TextAlignment", {{"Left", 0}, {"Center", 1}, {"Right", 2}});
  registry.AddComponent<UiCanvas>("UiCanvas").Field("referenceSize", &UiCanvas::referenceSize);
  registry.AddComponent<UiRect>("UiRect")
      .Field("anchorMin", &UiRect::anchorMin)
      .Field("anchorMax", &UiRect::anchorMax)
      .Field("pivot", &UiRect::pivot)
      .Field("offset", &UiRect::offset)
      .Field("size", &UiRect::size)
      .Field("rotation", &UiRect::rotation)
      .Operation("SetRotationDegrees", &UiRect::SetRotationDegrees);
  registry.AddComponent<TextLabel>("TextLabel")
      .Field("text", &TextLabel::text_)
      .Field("color", &TextLabel::color)
      .Field("fontSize", &TextLabel::fontSize)
      .Field("alignment", &TextLabel::alignment)
      .Operation("SetText", &TextLabel::SetText);
  registry.AddComponent<Image>("Image")
      .Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("blocksTouches", &Image::blocksTouches);
  // `interactable` is declared on UiControl; the registry wants it as a member of each control.
  registry.AddComponent<Button>("Button")
      .Field("onClick", &Button::onClick)
      .Field("interactable", static_cast<bool Button::*>(&UiControl::interactable))
      .Operation("Click", &Button::Click);
  registry.AddComponent<Toggle>("Toggle")
      .Field("isOn", &Toggle::isOn_)
      .Field("interactable", static_cast<bool Toggle::*>(&UiControl::interactable))
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Operation("SetIsOn", &Toggle::SetIsOn);
  registry.AddComponent<DisplayGroup>("DisplayGroup")
      .Field("opacity", &DisplayGroup::opacity)
      .Field("interactable", &DisplayGroup::interactable)
      .Field("blocksTouches", &DisplayGroup::blocksTouches);
}

}  // namespace engine
