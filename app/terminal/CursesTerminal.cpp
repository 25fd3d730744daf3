#include "app/terminal/CursesTerminal.h"

#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace zelvorn_terminal {

namespace {

constexpr int kEscapeDelayMs = 25;  // how long a lone Esc waits to be told from an arrow key's sequence

// One colour pair per TerminalColor, numbered after it (pair 0 is the terminal's default).
short PairOf(TerminalColor color) { return static_cast<short>(color); }

void InitColors() {
  start_color();
  use_default_colors();
  const short foregrounds[] = {-1,           COLOR_WHITE, COLOR_RED,     COLOR_GREEN,
                               COLOR_YELLOW, COLOR_BLUE,  COLOR_MAGENTA, COLOR_CYAN};
  for (short pair = 1; pair < static_cast<short>(std::size(foregrounds)); ++pair)
    init_pair(pair, foregrounds[pair], -1);
}

attr_t AttributesOf(const CellStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.dim) attributes |= A_DIM;
  if (style.reverse) attributes |= A_REVERSE;
  return attributes;
}

// The terminfo string `capability`, "" when the terminal has none.
std::string Capability(const char* capability) {
  const char* value = tigetstr(capability);
  return value && value != reinterpret_cast<const char*>(-1) ? value : "";
}

std::optional<TerminalKey> KeyOf(int result, wint_t code) {
  using Kind = TerminalKey::Kind;
  if (result == KEY_CODE_YES) {
    switch (code) {
      case KEY_UP:
        return TerminalKey{Kind::Up};
      case KEY_DOWN:
        return TerminalKey{Kind::Down};
      case KEY_LEFT:
        return TerminalKey{Kind::Left};
      case KEY_RIGHT:
        return TerminalKey{Kind::Right};
      case KEY_ENTER:
        return TerminalKey{Kind::Enter};
      case KEY_RESIZE:
        return TerminalKey{Kind::Resize};
      default:
        return std::nullopt;
    }
  }
  if (code == L'\n' || code == L'\r') return TerminalKey{Kind::Enter};
  if (code == L'\t') return TerminalKey{Kind::Tab};
  if (code < 0x20 || code == 0x7F) return std::nullopt;  // Esc and the other control keys
  return TerminalKey{Kind::Character, static_cast<char32_t>(code)};
}

}  // namespace

std::unique_ptr<CursesTerminal> CursesTerminal::Open(TerminalSignals& signals, std::string& error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "standard input and output are not a terminal";
    return nullptr;
  }
  // Only the character type: numbers in the game's texts and traces keep the "C" locale.
  std::setlocale(LC_CTYPE, "");
  const char* term = std::getenv("TERM");
  if (!term || !*term) {
    error = "TERM is not set (a terminal emulator sets it; most work with TERM=xterm-256color)";
    return nullptr;
  }
  screen* handle = newterm(nullptr, stdout, stdin);
  if (!handle) {
    error = std::string("ncurses knows no terminal type \"") + term +
            "\" (install ncurses-term, which describes more of them, or try TERM=xterm-256color)";
    return nullptr;
  }
  std::unique_ptr<CursesTerminal> terminal(new CursesTerminal(handle));
  // A terminal that cannot place the cursor ("dumb", a plain pipe-like console) would get the
  // frame as scrolling garbage.
  if (Capability("cup").empty()) {
    error = std::string("the terminal type \"") + term +
            "\" cannot place the cursor (in a terminal emulator, try TERM=xterm-256color)";
    return nullptr;
  }
  cbreak();  // keys at once; Ctrl-C still raises SIGINT
  noecho();
  nonl();
  nodelay(stdscr, TRUE);
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  curs_set(0);
  terminal->hasColors_ = has_colors();
  if (terminal->hasColors_) InitColors();
  signals.SetResetSequence(Capability("rmcup") + Capability("cnorm") + Capability("sgr0") + Capability("rmkx"));
  return terminal;
}

CursesTerminal::~CursesTerminal() {
  endwin();
  delscreen(screen_);
}

TerminalSize CursesTerminal::Size() const { return {COLS, LINES}; }

std::vector<TerminalKey> CursesTerminal::ReadKeys() {
  std::vector<TerminalKey> keys;
  wint_t code = 0;
  for (int result; (result = get_wch(&code)) != ERR;) {
    const std::optional<TerminalKey> key = KeyOf(result, code);
    if (!key) continue;
    if (key->kind == TerminalKey::Kind::Resize) clearok(curscr, TRUE);  // repaint all of it at the new size
    keys.push_back(*key);
  }
  if (TerminalSignals::InterruptRequested() && !interruptReported_) {
    interruptReported_ = true;
    keys.push_back({TerminalKey::Kind::Interrupt});
  }
  return keys;
}

void CursesTerminal::Show(const TerminalFrame& frame) {
  erase();
  for (int y = 0; y < frame.Height() && y < LINES; ++y) {
    for (int x = 0; x < frame.Width() && x < COLS; ++x) {
      const TerminalCell& cell = frame.At(x, y);
      const wchar_t glyph[2] = {static_cast<wchar_t>(cell.glyph), L'\0'};
      cchar_t shown;
      setcchar(&shown, glyph, AttributesOf(cell.style), hasColors_ ? PairOf(cell.style.color) : 0, nullptr);
      // The bottom-right cell reports an error (the cursor cannot move past it) but is drawn.
      mvadd_wch(y, x, &shown);
    }
  }
  refresh();
}

}  // namespace zelvorn_terminal
