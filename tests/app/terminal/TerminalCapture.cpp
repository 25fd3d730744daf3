// terminal_capture: plays a scene headless through the terminal view and prints the last frame
// as text, for the docs' picture of a terminal session:
//   terminal_capture SCRIPT SECONDS COLUMNS ROWS [SCENE]
// SCRIPT is an input script as for `zelvorn run`; SCENE defaults to build index 0. The data folder
// is a fresh temporary one, so stored progress plays no part.
#include <charconv>
#include <iostream>
#include <string_view>

#include "app/terminal/TerminalLoop.h"
#include "engine/platform/Log.h"
#include "tests/app/terminal/ScriptedTerminal.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value > 0;
}

}  // namespace

int main(int argc, char** argv) {
  zelvorn_app::PlayOptions options;
  double seconds = 0.0;
  int columns = 0, rows = 0;
  if ((argc != 5 && argc != 6) || !ParseInt(argv[3], columns) || !ParseInt(argv[4], rows) ||
      (seconds = std::atof(argv[2])) <= 0.0) {
    std::cerr << "usage: terminal_capture SCRIPT SECONDS COLUMNS ROWS [SCENE]\n";
    return 2;
  }
  const engine::test::TempFolder data;
  const engine::LogCapture quiet;
  options.script = argv[1];
  options.dataDir = data.Path();
  if (argc == 6) options.scene = argv[5];
  options.frames = zelvorn_app::FramesIn(seconds, options.frameTime.value_or(zelvorn_app::kDefaultFrameTime));
  std::string error;
  std::unique_ptr<zelvorn_app::GameSession> session = zelvorn_app::GameSession::Start(options, error);
  if (!session) {
    std::cerr << "error: " << error << '\n';
    return 2;
  }
  terminal_test::ScriptedTerminal terminal({columns, rows}, session->FrameTime(), {});
  zelvorn_terminal::PlayInTerminal(*session, terminal, options);
  if (terminal.Frames().empty()) {
    std::cerr << "error: the session ended before its first frame\n";
    return 1;
  }
  std::cout << terminal.Frames().back();
  return 0;
}
