/*
 * Walks a frame's draw list from back to front and gathers layout faults as readable strings. Each
 * item is first sorted into free text, part of a control, or opaque plate, or skipped; the `add`
 * lambda then checks it against the screen and the elements already kept. A large opaque panel
 * that blocks touches empties that list and becomes the modal panel for what follows. The window's
 * overlays go through the same check last, so the order of both inputs matters.
 */
#include "tests/app/window/LayoutFaults.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/StackedTexts.h"
#include "engine/ui/UiControl.h"

namespace window_test {

namespace {

constexpr float kSlack = 1.0f;            // px: touching edges and rounding are not overlaps
constexpr float kVisibleAlpha = 0.05f;    // fainter than this, nothing reads
constexpr float kHidingAlpha = 0.7f;      // a full-screen panel at least this opaque hides what is under it
constexpr float kFullScreenShare = 0.9f;  // of the screen's area

// Control covers whatever belongs to a UiControl, its label included. Plate is an opaque image
// outside any control, and it is weighed only against texts.
enum class Kind { Text, Control, Plate };

struct Element {
  std::string name;  // object path, for the message and for telling parts of one control apart
  engine::PixelRect box;
  Kind kind = Kind::Text;
};

constexpr float kPlateAlpha = 0.9f;  // an image this opaque hides the text it lies over

// The shared area must exceed the slack on both axes: spans 0 to 100 and 99 to 200 share exactly 1
// px and do not count.
bool Overlap(const engine::PixelRect& a, const engine::PixelRect& b) {
  return std::min(a.Max().x, b.Max().x) - std::max(a.min.x, b.min.x) > kSlack &&
         std::min(a.Max().y, b.Max().y) - std::max(a.min.y, b.min.y) > kSlack;
}

bool Within(const engine::PixelRect& inner, const engine::PixelRect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.Max().x <= outer.Max().x + kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

// A label and the button it names are one element to the player.
bool SameElement(const std::string& a, const std::string& b) {
  // The slash check keeps "/Menu/Play2" from passing as a part of "/Menu/Play".
  const auto below = [](const std::string& child, const std::string& parent) {
    return child.size() > parent.size() && child.starts_with(parent) && child[parent.size()] == '/';
  };
  return a == b || below(a, b) || below(b, a);
}

// Climbs from the drawn object itself to the nearest one with a UiControl. An item without a
// source object gives null.
const engine::SceneObject* ControlOf(const engine::UiDrawItem& item) {
  for (const engine::SceneObject* o = item.source.Get(); o; o = o->Parent())
    if (o->GetComponent<engine::UiControl>()) return o;
  return nullptr;
}

// The box the glyphs fill, not the rect they were given. In a rect from x = 100 to 300, a text 80
// px wide starts at 100, 160 or 220 for left, centre or right; vertically it is always centred.
engine::PixelRect TextBox(const engine::UiDrawItem& item, engine::Vec2 size) {
  const engine::PixelRect& rect = item.placement.rect;
  float x = rect.min.x;
  if (item.alignment == engine::TextAlignment::Center) x = rect.Center().x - 0.5f * size.x;
  if (item.alignment == engine::TextAlignment::Right) x = rect.Max().x - size.x;
  return {{x, rect.Center().y - 0.5f * size.y}, size};
}

// Compares areas only: on a 540 x 960 screen the panel needs 466560 square px.
bool HidesTheScreen(const engine::UiDrawItem& item, float alpha, engine::Vec2 screen) {
  const engine::Image* image = item.source ? item.source->GetComponent<engine::Image>() : nullptr;
  const engine::Vec2 size = item.placement.rect.size;
  return item.kind == engine::UiDrawKind::Image && image && image->blocksTouches && alpha >= kHidingAlpha &&
         size.x * size.y >= kFullScreenShare * screen.x * screen.y;
}

}  // namespace

std::string LayoutFaults::Describe() const {
  std::string text;
  for (const auto* list : {&overlaps, &clipped, &offScreen})
    for (const std::string& fault : *list) text += "  " + fault + "\n";
  return text;
}

LayoutFaults FindLayoutFaults(const std::vector<engine::UiDrawItem>& items, const std::vector<OverlayElement>& overlays,
                              engine::Vec2 screen, const MeasureText& measure) {
  LayoutFaults faults;
  const engine::PixelRect whole{{0.0f, 0.0f}, screen};
  std::vector<Element> shown;
  std::string modal;  // the full-screen panel on top, if any
  // Compares the new element only with those kept before it, so a pair is met once and the name in
  // front comes first in the message.
  const auto add = [&](Element element) {
    if (!Within(element.box, whole)) faults.offScreen.push_back(element.name);
    for (const Element& under : shown) {
      // Two non-text elements are let off when either is a plate, as with a button on its backing
      // image; two controls are still compared.
      const bool platesOnly = element.kind != Kind::Text && under.kind != Kind::Text &&
                              (element.kind == Kind::Plate || under.kind == Kind::Plate);
      if (!platesOnly && !SameElement(element.name, under.name) && Overlap(element.box, under.box))
        faults.overlaps.push_back(element.name + " over " + under.name);
    }
    // Needs no overlap test, because the panel covers nearly the whole screen. Only controls
    // outside the panel's own branch are reported.
    if (!modal.empty() && element.kind == Kind::Control && !SameElement(element.name, modal))
      faults.overlaps.push_back(element.name + " over the panel " + modal);
    shown.push_back(std::move(element));
  };

  const std::vector<bool> drawn = engine::NewestTextsOnly(items);
  for (size_t i = 0; i < items.size(); ++i) {
    const engine::UiDrawItem& item = items[i];
    const float alpha = item.opacity * item.color.a;
    // Toggles are kept whatever their alpha; other kinds must be visible enough to read.
    if (!drawn[i] || (item.kind != engine::UiDrawKind::Toggle && alpha < kVisibleAlpha)) continue;
    if (HidesTheScreen(item, alpha, screen)) {
      // Later elements are no longer compared with what lies under the panel.
      shown.clear();
      modal = item.object;
      continue;
    }
    const engine::SceneObject* control = ControlOf(item);
    if (item.kind == engine::UiDrawKind::Text && !item.text.empty()) {
      const engine::Vec2 size = measure(item.text, item.fontSize);
      const engine::PixelRect box = TextBox(item, size);
      // Zero stands for no text measured yet, so the first one always sets the value.
      if (faults.smallestText == 0.0f || item.fontSize < faults.smallestText) faults.smallestText = item.fontSize;
      if (size.x > item.placement.rect.size.x + kSlack || size.y > item.placement.rect.size.y + kSlack)
        faults.clipped.push_back(item.object + " \"" + item.text + "\"");
      // A label inside a control goes in under the control's path, so SameElement matches it with
      // its own button.
      add({control ? control->Path() : item.object, box, control ? Kind::Control : Kind::Text});
    } else if (item.kind != engine::UiDrawKind::Text) {
      const engine::Vec2 size = item.placement.rect.size;
      if (size.x * size.y >= kFullScreenShare * screen.x * screen.y) continue;  // a backdrop, or the tap area
      if (control)
        add({control->Path(), item.placement.rect, Kind::Control});
      else if (alpha >= kPlateAlpha)
        add({item.object, item.placement.rect, Kind::Plate});
    }
  }
  // Left set, it would have every overlay reported as lying over the panel.
  modal.clear();  // the window's own overlays stand apart from the game's panels
  for (const OverlayElement& overlay : overlays) add({overlay.name, overlay.box, Kind::Control});
  return faults;
}

}  // namespace window_test
