#include "app/terminal/UiView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "app/FlagEffects.h"
#include "app/terminal/SpriteGlyph.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "engine/ui/StackedTexts.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiDrawItem.h"
#include "engine/ui/UiPlacement.h"
#include "engine/ui/UiSystem.h"

namespace zelvorn_terminal {

namespace {

using engine::SceneObject;

constexpr float kVisibleAlpha = 0.01f;  // fainter than this counts as hidden (a faded-out popup)
constexpr float kTapAreaShare = 0.9f;   // a control covering this share of its screen is the tap area
constexpr float kLitAlpha = 0.5f;       // a sprite fainter than this is an empty slot (an unearned star)

// Whether the window's flag effects hide `object` once they have played out: a revealed or
// popped-in element whose flag is off, one slid out of the screen. The terminal shows the end
// state at once.
bool HiddenByFlags(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    const auto* controller = o->GetComponent<engine::AnimationController>();
    if (!controller || !controller->IsActiveAndEnabled()) continue;
    const std::map<std::string, bool>& flags = controller->Flags();
    for (const zelvorn_window::FlagEffect& effect : zelvorn_window::kFlagEffects) {
      const auto flag = flags.find(std::string(effect.flag));
      if (flag == flags.end()) continue;  // a flag never set plays no effect
      const bool on = flag->second;
      switch (effect.kind) {
        case zelvorn_window::FlagEffectKind::Reveal:
        case zelvorn_window::FlagEffectKind::PopIn:
          if (!on) return true;
          break;
        case zelvorn_window::FlagEffectKind::SlideOutDown:
          if (on) return true;
          break;
        case zelvorn_window::FlagEffectKind::Tint:
          break;
      }
    }
  }
  return false;
}

bool Visible(const engine::UiDrawItem& item) {
  const float alpha = item.kind == engine::UiDrawKind::Toggle ? item.opacity : item.opacity * item.color.a;
  return alpha > kVisibleAlpha && !HiddenByFlags(*item.source.Get());
}

// The control an element belongs to: the nearest Button or Toggle at or above it, below its canvas.
const SceneObject* ControlOf(const SceneObject& object) {
  for (const SceneObject* o = &object; o && !engine::CanvasOn(*o); o = o->Parent())
    if (o->GetComponent<engine::UiControl>()) return o;
  return nullptr;
}

bool IsTapArea(const SceneObject& control) {
  const std::optional<engine::UiPlacement> placement = engine::PlacementOf(control);
  const SceneObject* root = &control;
  while (root && !engine::CanvasOn(*root)) root = root->Parent();
  if (!placement || !root) return false;
  const engine::Vec2 screen = engine::CanvasOn(*root)->ScreenSize();
  const engine::Vec2 size = placement->rect.size;
  return size.x * size.y >= kTapAreaShare * screen.x * screen.y;
}

// The control an element is listed under; none for the tap area, which the space bar reaches.
const SceneObject* ListedControlOf(const SceneObject& object) {
  const SceneObject* control = ControlOf(object);
  return control && !IsTapArea(*control) ? control : nullptr;
}

// Builds the view from the visible draw items, keeping the order in which things first appear.
class ViewBuilder {
 public:
  explicit ViewBuilder(const std::vector<const engine::UiDrawItem*>& items) : items_(items) {
    for (const engine::UiDrawItem* item : items_)
      if (item->kind == engine::UiDrawKind::Image) backdrops_.insert(item->source.Get());
  }

  UiView Build() {
    for (const engine::UiDrawItem* item : items_)
      if (const SceneObject* control = ListedControlOf(*item->source.Get())) AddToControl(*control, *item);
    GatherIconRows();
    // Texts on the tap area (a first-run hint that a tap anywhere dismisses) are read as HUD.
    for (const engine::UiDrawItem* item : items_) {
      const SceneObject& object = *item->source.Get();
      if (ListedControlOf(object)) continue;
      if (item->kind == engine::UiDrawKind::Text && !item->text.empty()) {
        std::string text = item->text;
        if (const auto beside = besideText_.find(item); beside != besideText_.end())
          text = iconRows_[beside->second].glyphs + " " + text;
        AddLine(PanelAbove(object),
                {std::move(text), NearestTerminalColor(item->color.r, item->color.g, item->color.b)},
                BackdropAbove(object));
      } else if (const auto row = rowStartingAt_.find(item); row != rowStartingAt_.end()) {
        const IconRow& icons = iconRows_[row->second];
        if (!icons.beside) AddLine(icons.panel, {icons.glyphs, icons.color});
      }
    }
    for (size_t i = 0; i < view_.panels.size(); ++i)
      if (view_.panels[i].title.empty() && panelBackdrops_[i]) view_.panels[i].title = panelBackdrops_[i]->Name();
    // Loose controls sit on the HUD, under every panel: an open panel's buttons are pressed first.
    if (const auto loose = panelIndex_.find(nullptr); loose != panelIndex_.end()) {
      const auto at = view_.panels.begin() + static_cast<std::ptrdiff_t>(loose->second);
      std::rotate(view_.panels.begin(), at, at + 1);
    }
    return std::move(view_);
  }

 private:
  // Sprites that stand for something (stars, coins) in one row of one panel or of the HUD, left
  // to right; where two overlap, the one drawn later covers the other, as on the screen.
  struct IconRow {
    UiPanel* panel = nullptr;                                              // nullptr: the HUD
    float centerY = 0.0f;                                                  // screen px
    std::vector<std::pair<const engine::UiDrawItem*, std::string>> icons;  // with their glyphs
    std::string glyphs;
    TerminalColor color = TerminalColor::Default;
    const engine::UiDrawItem* beside = nullptr;  // the text in the same row they stand before, if any
  };

  // HUD texts that share a backdrop of their own (a power's caption and its countdown) make one
  // line, as they make one badge on the screen.
  void AddLine(UiPanel* panel, UiLine line, const SceneObject* backdrop = nullptr) {
    if (!panel) {
      if (backdrop && backdrop == lastHudBackdrop_ && !view_.hud.empty())
        view_.hud.back().text += "  " + line.text;
      else
        view_.hud.push_back(std::move(line));
      lastHudBackdrop_ = backdrop;
    } else if (panel->title.empty() && panel->lines.empty()) {
      panel->title = std::move(line.text);
      panel->titleColor = line.color;
    } else
      panel->lines.push_back(std::move(line));
  }

  IconRow& RowOf(UiPanel* panel, float centerY) {
    for (IconRow& row : iconRows_)
      if (row.panel == panel && std::abs(row.centerY - centerY) < 0.5f) return row;
    iconRows_.push_back({panel, centerY, {}, {}, TerminalColor::Default, nullptr});
    return iconRows_.back();
  }

  void GatherIconRows() {
    for (const engine::UiDrawItem* item : items_) {
      const std::optional<SpriteGlyph> glyph =
          item->kind == engine::UiDrawKind::Image ? GlyphOfSprite(item->sprite) : std::nullopt;
      if (!glyph || ListedControlOf(*item->source.Get())) continue;
      const engine::PixelRect& rect = item->placement.rect;
      IconRow& row = RowOf(PanelAbove(*item->source.Get()), rect.Center().y);
      std::erase_if(row.icons, [&](const auto& icon) {
        return std::abs(icon.first->placement.rect.Center().x - rect.Center().x) < 0.5f * rect.size.x;
      });
      const bool lit = item->opacity * item->color.a >= kLitAlpha;
      row.icons.emplace_back(item, std::string(lit ? glyph->lit : glyph->faint));
    }
    for (size_t i = 0; i < iconRows_.size(); ++i) {
      IconRow& row = iconRows_[i];
      if (row.icons.empty()) continue;
      rowStartingAt_.emplace(row.icons.front().first, i);
      std::ranges::sort(row.icons, {}, [](const auto& icon) { return icon.first->placement.rect.Center().x; });
      for (const auto& [item, glyph] : row.icons) row.glyphs += glyph;
      const engine::Color& tint = row.icons.front().first->color;
      row.color = NearestTerminalColor(tint.r, tint.g, tint.b);
      row.beside = TextInRow(row);
      if (row.beside) besideText_.emplace(row.beside, i);
    }
  }

  // The loose text of the row's panel that starts to the right of its icons and whose middle is
  // nearest the row's, among those whose height takes in the row.
  const engine::UiDrawItem* TextInRow(const IconRow& row) {
    const float iconsEnd = row.icons.back().first->placement.rect.Center().x;
    const engine::UiDrawItem* nearest = nullptr;
    for (const engine::UiDrawItem* item : items_) {
      if (item->kind != engine::UiDrawKind::Text || item->text.empty() || ListedControlOf(*item->source.Get()))
        continue;
      const engine::PixelRect& rect = item->placement.rect;
      if (row.centerY < rect.min.y || row.centerY > rect.Max().y || rect.min.x < iconsEnd) continue;
      if (PanelAbove(*item->source.Get()) != row.panel || besideText_.contains(item)) continue;
      if (!nearest ||
          std::abs(rect.Center().y - row.centerY) < std::abs(nearest->placement.rect.Center().y - row.centerY))
        nearest = item;
    }
    return nearest;
  }

  // The panel a control sits on: its nearest ancestor with a backdrop of its own.
  const SceneObject* BackdropAbove(const SceneObject& control) const {
    for (const SceneObject* o = control.Parent(); o && !engine::CanvasOn(*o); o = o->Parent())
      if (backdrops_.contains(o) && !ControlOf(*o)) return o;
    return nullptr;
  }

  UiPanel& PanelFor(const SceneObject* backdrop) {
    const auto [at, added] = panelIndex_.try_emplace(backdrop, view_.panels.size());
    if (added) {
      view_.panels.emplace_back();
      panelBackdrops_.push_back(backdrop);
    }
    return view_.panels[at->second];
  }

  UiPanel* PanelAbove(const SceneObject& object) {
    for (const SceneObject* o = &object; o && !engine::CanvasOn(*o); o = o->Parent())
      if (const auto at = panelIndex_.find(o); at != panelIndex_.end()) return &view_.panels[at->second];
    return nullptr;
  }

  void AddToControl(const SceneObject& control, const engine::UiDrawItem& item) {
    const bool text = item.kind == engine::UiDrawKind::Text && !item.text.empty();
    if (const auto at = buttons_.find(&control); at != buttons_.end()) {
      UiButton& button = view_.panels[at->second.first].buttons[at->second.second];
      if (text && !labelled_.contains(&control)) button.label = item.text;
      if (text) labelled_.insert(&control);
      return;
    }
    UiPanel& panel = PanelFor(BackdropAbove(control));
    const size_t panelIndex = static_cast<size_t>(&panel - view_.panels.data());
    buttons_[&control] = {panelIndex, panel.buttons.size()};
    const auto* uiControl = control.GetComponent<engine::UiControl>();
    const auto* toggle = dynamic_cast<const engine::Toggle*>(uiControl);
    panel.buttons.push_back({text ? item.text : control.Name(), control.Path(), uiControl->AcceptsClicks(),
                             toggle ? std::optional<bool>(toggle->IsOn()) : std::nullopt});
    if (text) labelled_.insert(&control);
  }

  const std::vector<const engine::UiDrawItem*>& items_;
  std::unordered_set<const SceneObject*> backdrops_;
  std::unordered_map<const SceneObject*, size_t> panelIndex_;  // backdrop (nullptr: loose controls) -> panel
  std::unordered_map<const SceneObject*, std::pair<size_t, size_t>> buttons_;  // control -> panel, button
  std::unordered_set<const SceneObject*> labelled_;
  std::vector<const SceneObject*> panelBackdrops_;  // per panel of `view_`
  std::vector<IconRow> iconRows_;
  const SceneObject* lastHudBackdrop_ = nullptr;                         // of the HUD's last line, if it has one
  std::unordered_map<const engine::UiDrawItem*, size_t> rowStartingAt_;  // first icon drawn -> its row
  std::unordered_map<const engine::UiDrawItem*, size_t> besideText_;     // text -> the row before it
  UiView view_;
};

}  // namespace

TerminalColor NearestTerminalColor(float r, float g, float b) {
  const float high = std::max({r, g, b});
  const float low = std::min({r, g, b});
  if (high < 0.35f) return TerminalColor::Default;
  if (high - low < 0.25f) return high > 0.8f ? TerminalColor::White : TerminalColor::Default;
  // Each channel counts when it is close to the strongest one: red + green is yellow, and so on.
  const float strong = high - 0.35f * (high - low);
  const int bits = (r >= strong ? 1 : 0) | (g >= strong ? 2 : 0) | (b >= strong ? 4 : 0);
  constexpr TerminalColor kByChannels[8] = {TerminalColor::Default, TerminalColor::Red,  TerminalColor::Green,
                                            TerminalColor::Yellow,  TerminalColor::Blue, TerminalColor::Magenta,
                                            TerminalColor::Cyan,    TerminalColor::White};
  return kByChannels[bits];
}

const UiButton* UiView::Selection(const std::string& path) const {
  const std::vector<const UiButton*> pressable = PressableButtons();
  for (const UiButton* button : pressable)
    if (button->path == path) return button;
  return pressable.empty() ? nullptr : pressable.front();
}

std::vector<const UiButton*> UiView::PressableButtons() const {
  std::vector<const UiButton*> out;
  for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel)
    for (const UiButton& button : panel->buttons)
      if (button.enabled) out.push_back(&button);
  return out;
}

std::optional<char> HotkeyOf(const UiButton& button) {
  for (const char c : button.label) {
    if (!std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) continue;
    const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key == 'q') return std::nullopt;
    return key;
  }
  return std::nullopt;
}

UiView ReadUiView(engine::Engine& engine) {
  std::vector<engine::UiDrawItem> shown;
  for (const engine::UiDrawItem& item : engine.System<engine::UiSystem>().DrawList())
    if (item.source.Get() && Visible(item)) shown.push_back(item);
  // Of praise texts that fast taps stacked in one place, the newest, as the window draws them.
  const std::vector<bool> newest = engine::NewestTextsOnly(shown);
  std::vector<const engine::UiDrawItem*> visible;
  for (size_t i = 0; i < shown.size(); ++i)
    if (newest[i]) visible.push_back(&shown[i]);
  return ViewBuilder(visible).Build();
}

}  // namespace zelvorn_terminal
