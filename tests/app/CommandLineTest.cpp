// What a newcomer meets on the command line: usage, version, range and path errors, script
// checks and the summary line of `zelvorn run`, each as exit code and the line printed.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app_test::ReadFile;

// Runs the real executable through the shell for a table of argument lists and compares the exit
// code and one expected line with each row. Standard output and standard error go to separate
// files, so that a row can also demand a single error line or a single summary line. Paths in the
// table use a placeholder for the test's temporary folder, which is filled in both in the
// arguments and in the expected text.
struct Case {
  const char* arguments;  // "@" stands for the test's folder
  int exitCode;
  const char* line;   // printed on stdout or stderr
  bool alone = true;  // the only line on stderr (stdout holds the summary, or nothing)
};

std::string Expand(std::string text, const fs::path& folder) {
  // Each pass replaces the first placeholder left, so arguments with two of them, such as
  // "--script @/win.txt --data-dir @/win", are expanded throughout.
  for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, folder.string());
  return text;
}

// Counts newline characters, so a last line without one is not counted.
size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

struct Outcome {
  int exitCode = -1;  // -1: killed by a signal
  std::string out, err;
};

Outcome RunWithOutputs(const std::string& arguments, const fs::path& dir) {
  const std::string command =
      std::string(ZELVORN_BINARY) + " " + arguments + " >" + (dir / "out").string() + " 2>" + (dir / "err").string();
  const int status = std::system(command.c_str());
  // The exit status can be read just when the process ended by itself, hence the check first.
  // std::system waits for the command, so both files are complete when they are read.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "out"), ReadFile(dir / "err")};
}

TEST(CommandLine, EveryCaseExitsWithItsCodeAndSaysItsLine) {
  const engine::test::TempFolder temp;
  const fs::path dir = temp.Path();
  std::ofstream(dir / "file") << "not a folder";
  std::ofstream(dir / "banana.txt") << "0.1 tap\n0.5 key banana\n";
  // The level opens behind the loading screen and the first run's tutorial, which a click ends.
  const std::string tutorialDone = "2.05 click /Canvas/Tutorial/Tutorial Panel\n";
  std::ofstream(dir / "win.txt") << tutorialDone << "3.6 tap\n3.8 key space\n4.3 tap\n4.5 tap\n8.0 quit\n";
  std::ofstream(dir / "lose.txt") << tutorialDone << "2.9 tap\n";
  std::ofstream(dir / "space.txt") << tutorialDone << "2.9 key space\n";
  std::ofstream(dir / "half.txt") << "0.5 quit\n";
  std::ofstream(dir / "far.txt") << "1e20 quit\n";
  const Case cases[] = {
      {"", 2, "Usage: zelvorn SUBCOMMAND [OPTIONS]", false},
      {"--bogus", 2, "  play            Play in a window, or in this terminal where there is no display", false},
      {"--bogus", 2, "  run             Play a scene headless", false},
      {"--bogus", 2, "  combine-meshes  Merge the meshes", false},
      {"run --bogus", 2, "error: The following argument was not expected: --bogus", false},
      {"--version", 0, "zelvorn " ZELVORN_VERSION, false},
      {"run --seconds -1", 2, "error: --seconds: -1 must be 0 or more", false},
      {"play --width 0", 2, "error: --width: 0 must be positive", false},
      {"run --dt 0", 2, "error: --dt: 0 must be from 0.0001 to 1 (seconds)", false},
      {"run --dt 1e-300", 2, "error: --dt: 1e-300 must be from 0.0001 to 1 (seconds)", false},
      {"run --seconds 1 --frames 3", 2, "error: --seconds excludes --frames", false},
      {"run --data-dir @/file", 2, "error: cannot use the data folder @/file: Not a directory"},
      {"run --data-dir @/file/below", 2, "error: cannot use the data folder @/file/below: Not a directory"},
      {"run --scene scenes/missing.json --data-dir @/data", 2, "error: scenes/missing.json: /: cannot read the file"},
      {"run --scene 9 --data-dir @/data", 2, "error: no scene with build index 9 in "},
      {"run --script @/missing.txt --data-dir @/data", 2,
       "error: @/missing.txt: cannot read the input script (No such file or directory)"},
      {"run --script @ --data-dir @/data", 2, "error: @: the input script is a folder"},
      {"run --script @/banana.txt --data-dir @/data", 2,
       "error: @/banana.txt:2: unknown key \"banana\" (up, down, left, right, space): \"0.5 key banana\""},
      {"run --trace @/no/trace.jsonl --data-dir @/data", 2, "error: cannot write the trace file @/no/trace.jsonl"},
      {"run --dump @/no/dump.json --data-dir @/data", 2, "error: cannot write the dump file @/no/dump.json"},
      {"run --assets @/no-assets --data-dir @/data", 2, "error: the assets folder @/no-assets is not a folder"},
      {"check --assets @", 2, "zelvorn check: no level templates in @/templates/levels (name the templates to check"},
      {"combine-meshes @/file Level -o @/out.json --type bogus", 2,
       "error: --type: bogus not in {ignore-box-colliders,combine-all}", false},
      // The summary line; "key space" taps as the space bar does.
      {"run --script @/win.txt --data-dir @/win", 0,
       "scene 0 (scenes/level.json), level 1, 480 frames, 4 pastes: won (reached the win zone)", false},
      // Level 1 has no kill zone; level 6 has one beside the start.
      {"run --script @/lose.txt --seconds 3 --level 6 --data-dir @/lose", 0,
       "scene 0 (scenes/level.json), level 6, 180 frames, 1 paste: lost (touched a kill zone)", false},
      {"run --script @/space.txt --seconds 3 --level 6 --data-dir @/space", 0,
       "scene 0 (scenes/level.json), level 6, 180 frames, 1 paste: lost (touched a kill zone)", false},
      {"run --frames 3 --data-dir @/short", 0,
       "scene 0 (scenes/level.json), level 1, 3 frames, 0 pastes: still in play (the run's time was up)", false},
      // Times far beyond any run: no frame reaches them, and no cast wraps them round to frame 0.
      {"run --seconds 1e300 --script @/half.txt --data-dir @/far", 0,
       "30 frames, 0 pastes: still in play (the script quit)", false},
      {"run --frames 5 --script @/far.txt --data-dir @/far", 0, "5 frames, 0 pastes", false},
  };
  for (const Case& c : cases) {
    const std::string arguments = Expand(c.arguments, dir);
    SCOPED_TRACE("zelvorn " + arguments);
    const auto [code, out, err] = RunWithOutputs(arguments, dir);
    EXPECT_EQ(code, c.exitCode) << out << err;
    const std::string line = Expand(c.line, dir);
    EXPECT_NE((out + err).find(line), std::string::npos) << out << err;
    if (c.alone) {
      EXPECT_EQ(Lines(err), 1u) << err;
    }
    if (c.exitCode == 0 && std::string(c.arguments).starts_with("run")) {
      EXPECT_EQ(Lines(out), 1u) << "one summary line: " << out;
    }
  }
}

// A place that cannot show the game: one line that names it and what to do, not a game nobody
// sees or a screen of garbage.
TEST(CommandLine, APlaceThatCannotShowTheGameIsNamedWithItsFix) {
  const engine::test::TempFolder temp;
  struct Where {
    std::string environment;  // for env(1)
    bool terminal;            // on a pseudo-terminal, asking for the terminal view
    std::string line;
  };
  std::vector<Where> cases = {
      {"TERM=dumb", true,
       "the terminal type \"dumb\" cannot place the cursor (in a terminal emulator, try TERM=xterm-256color)"},
      {"TERM=no-such-terminal", true, "ncurses knows no terminal type \"no-such-terminal\" (install ncurses-term"},
      {"-u TERM", true, "TERM is not set"},
  };
#ifdef ZELVORN_WINDOW_BUILT
  cases.push_back({"-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:7331", false,
                   "cannot open a window: cannot reach the display DISPLAY=:7331"});
#endif
  for (const Where& where : cases) {
    SCOPED_TRACE(where.environment);
    const std::string play = std::string(ZELVORN_BINARY) + " play --frames 3 --data-dir " + (temp / "data").string() +
                             (where.terminal ? " --terminal" : "");
    const std::string command = "env " + where.environment + " " +
                                (where.terminal ? "script -qec '" + play + "' /dev/null" : play) + " >" +
                                (temp / "out").string() + " 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 3) << ReadFile(temp / "out");
    EXPECT_NE(ReadFile(temp / "out").find(where.line), std::string::npos) << ReadFile(temp / "out");
  }
}

TEST(CommandLine, QuietDropsTheSummaryLine) {
  const engine::test::TempFolder temp;
  const Outcome quiet = RunWithOutputs("run --quiet --frames 3 --data-dir " + (temp / "data").string(), temp.Path());
  EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
  // Compared with the empty string, so any other output on standard output would fail the test as
  // well.
  EXPECT_EQ(quiet.out, "");
}

}  // namespace
