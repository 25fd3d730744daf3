#pragma once
// What the UI shows, as lines of text: the HUD (every visible text outside a panel) and the
// panels (a backdrop with buttons or toggles on it: its texts, then its controls). Read from the
// draw list the window draws from, so panels the scene gains later show up without changes
// here. A control that covers nearly the whole screen is the tap area, which the space bar
// reaches; it is not listed.
#include <optional>
#include <string>
#include <vector>

#include "app/terminal/TerminalFrame.h"

namespace engine {
class Engine;
}

namespace zelvorn_terminal {

struct UiLine {
  std::string text;  // UTF-8, as the label holds it
  TerminalColor color = TerminalColor::Default;
};

struct UiButton {
  std::string label;                          // its first visible text, else its object's name
  std::string path;                           // object path, for a click by path
  bool enabled = true;                        // accepts clicks now
  std::optional<bool> isOn;                   // toggles: on or off
  std::optional<char> hotkey = std::nullopt;  // lower case; see AssignHotkeys
};

struct UiPanel {
  std::string title;  // its first text, else its backdrop's object name ("" for loose controls)
  TerminalColor titleColor = TerminalColor::Default;  // that text's
  std::vector<UiLine> lines;                          // its other texts, back to front
  std::vector<UiButton> buttons;
  std::string path = "";  // its backdrop's object path ("" for loose controls and the HUD's)
};

struct UiView {
  std::vector<UiLine> hud;      // back to front
  std::vector<UiPanel> panels;  // back to front: the last is on top

  // The button `path` names when it is there and enabled; else the first enabled button of the
  // top-most panel that has one; nullptr when no button can be pressed.
  const UiButton* Selection(const std::string& path) const;
  // The enabled buttons, top-most panel first, each panel's in its own order.
  std::vector<const UiButton*> PressableButtons() const;
};

// Gives each enabled button a key of its own, top-most panel first: the first free initial of a
// word of its label, else its first free ASCII letter or digit; never 'q', the key that quits.
// A button whose letters are all taken gets none, and Tab still reaches it.
void AssignHotkeys(UiView& view);

// The UI as the screen shows it now (the draw list of the UI system), keys assigned. A panel that
// holds the whole screen hides what lies under it, as on the screen: those are neither listed
// nor pressable.
UiView ReadUiView(engine::Engine& engine);

// The terminal colour nearest to a label's: greys and dark colours give Default, so that no
// text vanishes on a dark terminal.
TerminalColor NearestTerminalColor(float r, float g, float b);

}  // namespace zelvorn_terminal
