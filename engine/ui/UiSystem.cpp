#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameInput.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiTreeWalk.h"

namespace engine {

namespace {

// A control catches touches even when it is not interactable, so a switched-off button still keeps
// a tap from what lies behind it.
bool CatchesTouches(const SceneObject& object) {
  const Image* image = object.GetComponent<Image>();
  if (image && image->IsActiveAndEnabled() && image->blocksTouches) return true;
  const UiControl* control = object.GetComponent<UiControl>();
  return control && control->IsActiveAndEnabled();
}

// Starts at the object itself, so a tap on an image inside a button finds the button. Inactive
// controls are passed over, but one that is merely not interactable ends the search.
UiControl* NearestControl(SceneObject* object) {
  for (; object; object = object->Parent())
    if (UiControl* control = object->GetComponent<UiControl>(); control && control->IsActiveAndEnabled())
      return control;
  return nullptr;
}

}  // namespace

void UiSystem::InputPhase(const FrameInput& input) {
  for (Vec2 tap : input.taps) Tap(tap);
  for (const std::string& path : input.clicks) ClickPath(path);
}

void UiSystem::AddCanvas(UiCanvas& canvas) { canvases_.emplace_back(canvas); }

void UiSystem::RemoveCanvas(UiCanvas& canvas) {
  // Also sweeps out references whose canvas is gone.
  std::erase_if(canvases_, [&](const Ref<UiCanvas>& c) { return !c || c.Get() == &canvas; });
}

void UiSystem::ApplyLayout() {
  if (!screenSize_) return;
  for (const Ref<UiCanvas>& canvas : canvases_)
    if (canvas) canvas->Layout(*screenSize_, safeArea_);
}

void UiSystem::Tap(Vec2 point) {
  ApplyLayout();
  SceneObject* top = nullptr;  // later visits draw over earlier ones
  // The walk goes on to its end and the last match wins. The normalised point is scaled by each
  // canvas's own screen: (0.5, 0.5) on 1080x1920 tests pixel (540, 960).
  WalkUi(engine_, canvases_, [&](const UiVisit& visit) {
    // The cheap test first: most elements lie elsewhere, and asking one for its components costs a cast each.
    if (visit.group.blocksTouches && visit.placement.Contains(point * visit.canvas.ScreenSize()) &&
        CatchesTouches(visit.object))
      top = &visit.object;
  });
  if (!top) {
    if (engine_.GetTrace().Enabled())
      engine_.GetTrace().Record(engine_.GetTime().Frame(), "tap_missed", {{"x", point.x}, {"y", point.y}});
    return;
  }
  // Clicks only after the walk has ended, since a click may change the tree and a visit must not.
  // When the control refuses, no control further up is tried.
  if (UiControl* control = NearestControl(top); control && control->AcceptsClicks()) Land(*control);
}

void UiSystem::ClickPath(const std::string& objectPath) {
  SceneObject* object = engine_.Find(objectPath);
  // Looks on the named object only; unlike a tap, it does not climb to a parent's control.
  UiControl* control = object ? object->GetComponent<UiControl>() : nullptr;
  if (!control) {
    LogError("UI click on " + objectPath + ": no button or toggle there");
  } else if (!control->IsActiveAndEnabled()) {
    // Tested before AcceptsClicks, which is false for an inactive control as well, so that the log
    // gives the right reason.
    LogError("UI click on " + objectPath + ": the control is not active");
  } else if (!control->AcceptsClicks()) {
    LogError("UI click on " + objectPath + ": the control is not interactable");
  } else {
    Land(*control);
  }
}

void UiSystem::Land(UiControl& control) {
  if (engine_.GetTrace().Enabled())
    engine_.GetTrace().Record(engine_.GetTime().Frame(), "ui_click", {{"object", control.Object().Path()}});
  control.Click();
}

std::vector<UiDrawItem> UiSystem::DrawList() {
  ApplyLayout();
  std::vector<UiDrawItem> items;
  WalkUi(engine_, canvases_, [&](const UiVisit& visit) {
    // The reference it returns lasts only until the next item is added, as the vector may move its
    // items; each part is therefore filled in before the next begins.
    const auto item = [&](UiDrawKind kind) -> UiDrawItem& {
      UiDrawItem& drawn = items.emplace_back();
      drawn.kind = kind;
      drawn.object = visit.object.Path();
      drawn.source = &visit.object;
      drawn.placement = visit.placement;
      drawn.opacity = visit.group.opacity;
      return drawn;
    };
    // Image, text, then check mark: on an object that has several, the text lands over its own
    // background.
    if (const Image* image = visit.object.GetComponent<Image>(); image && image->IsActiveAndEnabled()) {
      UiDrawItem& drawn = item(UiDrawKind::Image);
      drawn.color = image->color;
      drawn.sprite = image->sprite;
    }
    if (const TextLabel* label = visit.object.GetComponent<TextLabel>(); label && label->IsActiveAndEnabled()) {
      UiDrawItem& drawn = item(UiDrawKind::Text);
      drawn.color = label->color;
      drawn.text = label->Text();
      // Reference px to screen px: 36 at scale 0.5 gives 18.
      drawn.fontSize = label->fontSize * visit.placement.scale;
      drawn.alignment = label->alignment;
    }
    if (const Toggle* toggle = visit.object.GetComponent<Toggle>(); toggle && toggle->IsActiveAndEnabled())
      item(UiDrawKind::Toggle).isOn = toggle->IsOn();
  });
  return items;
}

}  // namespace engine
