/*
 * Folds a batch of key presses into one TerminalInput, in the order they came. Button presses go
 * through Press, which records the click and moves the selection. The selection is held as an
 * object path, not a pointer, so it can be looked up again in whatever view the next call passes.
 */
#include "app/terminal/TerminalControls.h"

#include <algorithm>

namespace zelvorn_terminal {

namespace {

const char* ArrowName(TerminalKey::Kind kind) {
  switch (kind) {
    case TerminalKey::Kind::Up:
      return "up";
    case TerminalKey::Kind::Down:
      return "down";
    case TerminalKey::Kind::Left:
      return "left";
    case TerminalKey::Kind::Right:
      return "right";
    default:
      return nullptr;
  }
}

// Folds ASCII letters only: U'Q' becomes U'q', while digits and other code points pass through
// unchanged.
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

const UiButton* ButtonFor(char32_t key, const UiView& ui) {
  for (const UiButton* button : ui.PressableButtons())
    if (button->hotkey && static_cast<char32_t>(*button->hotkey) == key) return button;
  return nullptr;
}

}  // namespace

void TerminalControls::Press(const UiButton* button, TerminalInput& input) {
  // ButtonFor returns null for a key no button has, so such a key does nothing.
  if (!button) return;
  input.game.clicks.push_back(button->path);
  selected_ = button->path;
}

TerminalInput TerminalControls::Take(const std::vector<TerminalKey>& keys, const UiView& ui) {
  TerminalInput input;
  for (const TerminalKey& key : keys) {
    // Keys after the quit request are dropped; input gathered before it stays in the result.
    if (input.quitRequested) break;
    if (const char* arrow = ArrowName(key.kind)) {
      input.game.keysDown.emplace_back(arrow);
      continue;
    }
    switch (key.kind) {
      case TerminalKey::Kind::Interrupt:
        input.quitRequested = true;
        break;
      case TerminalKey::Kind::Enter:
        Press(ui.Selection(selected_), input);
        break;
      case TerminalKey::Kind::Tab: {
        const std::vector<const UiButton*> buttons = ui.PressableButtons();
        if (buttons.empty()) break;
        const UiButton* current = ui.Selection(selected_);
        const auto at = std::find(buttons.begin(), buttons.end(), current);
        // Wraps round: with three buttons and the third selected, at + 1 is the end, so the first
        // is next. A selection not in the list also goes to the first.
        selected_ = (at == buttons.end() || at + 1 == buttons.end() ? buttons.front() : *(at + 1))->path;
        break;
      }
      case TerminalKey::Kind::Character:
        if (key.character == U' ')
          input.game.taps.push_back({0.5f, 0.5f});
        else if (Lower(key.character) == U'q')
          input.quitRequested = true;
        else
          Press(ButtonFor(Lower(key.character), ui), input);
        break;
      default:
        break;
    }
  }
  return input;
}

}  // namespace zelvorn_terminal
