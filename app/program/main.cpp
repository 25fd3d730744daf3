// zelvorn: the game's one executable. `run` plays headless; `play` opens the window, or plays in the
// terminal where there is no display.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>

#include "app/CheckCommand.h"
#include "app/CombineMeshesCommand.h"
#include "app/GenerateCommand.h"
#include "app/HeadlessRunner.h"
#include "app/InputScript.h"
#include "app/InstallLayout.h"
#include "app/PlayOptions.h"
#include "app/ResetCommand.h"
#include "app/WiringCommand.h"
#include "app/editor/EditCommand.h"
#ifdef ZELVORN_HAS_TERMINAL
#include "app/terminal/TerminalPlay.h"
#endif
#ifdef ZELVORN_HAS_WINDOW
#include "app/window/PlayWindow.h"
#elif defined(ZELVORN_WINDOW_PROGRAM)
#include "app/WindowProgram.h"
#endif

namespace {

constexpr int kExitUsage = 2;     // no subcommand, an unknown flag, a value out of range
constexpr int kExitInternal = 1;  // an exception no check foresaw

// A bound check that says the bound, not the largest double.
CLI::Validator AtLeast(double lowest, bool included, const std::string& words) {
  // CLI11 takes an empty string as "accepted" and anything else as the error text. The captures
  // are copies because the validator is called long after this function has returned. The empty
  // description at the end keeps the check out of the help text.
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // No digits at all leave `end` at the start; trailing text leaves it short of the
        // terminator, so "5s" is refused rather than read as 5.
        if (end == text.c_str() || *end != '\0') return "\"" + text + "\" is not a number";
        // `included` decides the bound itself: "0" passes NotNegative but gets "0 must be
        // positive" from Positive. "nan" fails either comparison and so is refused.
        return (included ? value >= lowest : value > lowest) ? "" : text + " " + words;
      },
      "");
}
CLI::Validator Positive() { return AtLeast(0.0, false, "must be positive"); }
CLI::Validator FrameTime() {
  return CLI::Validator(
      [](const std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0') return "\"" + text + "\" is not a number";
        // Both limits are themselves allowed. The message below spells them out by hand, so it
        // must change together with the two constants.
        const bool sane = value >= zelvorn_app::kShortestFrameTime && value <= zelvorn_app::kLongestFrameTime;
        return sane ? "" : text + " must be from 0.0001 to 1 (seconds)";
      },
      "");
}
CLI::Validator NotNegative() { return AtLeast(0.0, true, "must be 0 or more"); }

// Registers the flags `run` and `play` share. CLI11 holds references into `o` until the parse
// fills them, so `o` must live that long.
void AddSessionOptions(CLI::App& command, zelvorn_app::SessionOptions& o) {
  command.add_option("--scene", o.scene, "Scene to play: a build index from assets/build.json, or a scene file")
      ->capture_default_str();
  // No captured default here or for --dt: the value depends on the script, so the help gives the
  // rule in words.
  command.add_option("--seed", o.seed, "Seed of the shared random generator (default: the script's, else 1)");
  command
      .add_option("--dt", o.frameTime, "Fixed frame time in seconds, 0.0001 to 1 (default: the script's, else 1/60)")
      ->check(FrameTime());
  command.add_option(
      "--script", o.script,
      "Timed inputs, one a line: '<seconds> tap [x y]', '<seconds> key up|down|left|right|space', "
      "'<seconds> click <object path>', '<seconds> focus lost|gained', '<seconds> ad close|watch|dismiss|click', "
      "'<seconds> quit'; "
      "'@N' for frame N in place of seconds; 'seed N' and 'dt S' set the session; '#' comments");
  command.add_option("--data-dir", o.dataDir,
                     "Data folder (stored preferences, files); default $ZELVORN_DATA_DIR, else $XDG_DATA_HOME/zelvorn");
  command.add_option("--trace", o.trace, "Write the run trace here, one JSON object a line");
  command.add_option("--dump", o.dump, "Write the final state here: objects and stored preferences");
  // Levels count from 1 here, so `--level 0` is refused at the parse, before a session can store
  // it.
  command
      .add_option("--level", o.level,
                  "Start at this level (1 = the first), kept in the data folder as the level reached: for a level "
                  "author, with a --data-dir of its own")
      ->check(CLI::Range(1, 100000));
  command.add_flag("--verbose", o.verbose, "Print the game's information lines too, not only its warnings and errors");
  command.add_option("--assets", o.assets, "Assets folder (default: the one installed with the game)");
  command.add_option("--settings", o.settings,
                     "Deployment settings: analytics key, ad unit identifiers, service backends and faults "
                     "(default: the sample config/settings.json)");
}

void AddRunOptions(CLI::App& run, zelvorn_app::RunOptions& o) {
  // The pointer is needed by --frames below, which excludes this option: `--seconds 5 --frames
  // 300` is a usage error, not a silent choice between them.
  auto* seconds =
      run.add_option("--seconds", o.seconds, "Run length in seconds (default 10, or up to the script's quit)")
          ->check(NotNegative());
  run.add_option("--frames", o.frames, "Run length in frames")->excludes(seconds)->check(NotNegative());
  run.add_flag("--quiet", o.quiet, "No summary line at the end");
  run.add_option("--frame-times", o.frameTimes,
                 "Write each frame's wall-clock work here in microseconds, one a line (for benchmarks)");
}

// The bot's flags, gathered apart: they make `RunOptions::autoplay` only when --autoplay is given.
struct AutoplayFlags {
  // Empty until --autoplay is given, then "perfect" or "human"; AutoplayFrom reads the emptiness
  // as "no bot".
  std::string player;
  zelvorn_app::AutoplayOptions options;
};

void AddAutoplayOptions(CLI::App& run, AutoplayFlags& o) {
  // The braces give the value a bare --autoplay stands for. Another value needs the equals sign,
  // as a flag does not take the next word, and IsMember refuses anything outside the two names.
  run.add_flag("--autoplay{perfect}", o.player,
               "A bot plays the level list once from the stored level (exit 1 unless it wins every level); "
               "--autoplay=human plays as a person does, tapping a reaction time after it sees the preview on its "
               "planned cell")
      ->check(CLI::IsMember({"perfect", "human"}));
  // A reference, not a copy: the three flags below must write into the `o` that AutoplayFrom reads
  // after the parse.
  auto& reaction = o.options.reaction;
  run.add_option("--reaction-mean", reaction.mean, "The human-like player's mean reaction time, seconds")
      ->capture_default_str()
      ->check(NotNegative());
  run.add_option("--reaction-sd", reaction.spread, "The standard deviation of its reaction time, seconds")
      ->capture_default_str()
      ->check(NotNegative());
  run.add_option("--reaction-least", reaction.least, "Its shortest reaction time, seconds")
      ->capture_default_str()
      ->check(NotNegative());
  run.add_option("--attempts", o.options.attempts,
                 "The bot plays the stored level this many times over, restarting it after each end (exit 1 unless "
                 "it plays them all)")
      ->check(CLI::PositiveNumber);
}

// Turns the gathered flags into what RunOptions holds, and so must run after the parse. Without
// --autoplay the other bot flags are dropped: `--attempts 5` alone still gives a run without a
// bot.
std::optional<zelvorn_app::AutoplayOptions> AutoplayFrom(const AutoplayFlags& flags) {
  if (flags.player.empty()) return std::nullopt;
  zelvorn_app::AutoplayOptions options = flags.options;
  // Only "human" is tested for, since the check on the flag has left "perfect" as the one other
  // value.
  options.player = flags.player == "human" ? zelvorn_app::AutoplayOptions::Player::Human
                                           : zelvorn_app::AutoplayOptions::Player::Perfect;
  return options;
}

void AddWindowOptions(CLI::App& play, zelvorn_app::PlayOptions& o) {
  play.add_option("--width", o.width, "Window width in screen coordinates")->capture_default_str()->check(Positive());
  play.add_option("--height", o.height, "Window height in screen coordinates")
      ->capture_default_str()
      ->check(Positive());
  // --screenshot needs this option, so a picture without a frame count is refused at the parse.
  auto* frames = play.add_option("--frames", o.frames, "Quit after this many frames")->check(Positive());
  play.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG here (needs --frames)")->needs(frames);
  play.add_option("--record", o.record,
                  "Write the session's seed and every input here, as a script that 'zelvorn run --script' replays "
                  "(implies --fixed-dt)");
  play.add_flag("--debug-lines", o.debugLines, "Draw the physics debug lines");
  play.add_flag("--fixed-dt", o.fixedFrameTime,
                "Use the fixed frame time (--dt) as the headless runner does; implied by --script and --screenshot");
  play.add_flag("--report-frame-time", o.reportFrameTime, "Print the median work time per frame at the end");
  play.add_flag("--autoplay", o.autoplay,
                "Watch the autoplay bot play the level list once (implies --fixed-dt; exit 1 unless it wins every "
                "level)");
}

// What a newcomer needs to go on: the subcommands and two commands that work as they stand.
int Usage(const CLI::App& app, const std::string& error) {
  // The error is empty when the program was started with no arguments: that prints the same help
  // without an error line, and still returns kExitUsage.
  if (!error.empty()) std::cerr << "error: " << error << "\n\n";
  std::cerr << "Usage: zelvorn SUBCOMMAND [OPTIONS]\n\nSubcommands:\n";
  // The filter that accepts everything matters: without one, CLI11 lists only the subcommands met
  // in the parse, which may be none here.
  const auto commands = app.get_subcommands([](const CLI::App*) { return true; });
  size_t nameWidth = 0;
  // The widest name is found first so that the descriptions line up. If it had 5 letters, each
  // name would be padded to 7 columns.
  for (const CLI::App* command : commands) nameWidth = std::max(nameWidth, command->get_name().size());
  for (const CLI::App* command : commands)
    std::cerr << "  " << std::left << std::setw(static_cast<int>(nameWidth + 2)) << command->get_name()
              << command->get_description() << '\n';
  std::cerr << "\nExamples:\n"
               "  zelvorn play\n"
               "  zelvorn run --seed 7 --seconds 20 --trace trace.jsonl\n"
               "\n'zelvorn SUBCOMMAND --help' lists the options of each.\n";
  return kExitUsage;
}

// The terminal gets the first say where it is built in; after it, the build settings leave just
// one of the three endings. The void casts keep the compiler quiet about parameters that ending
// does not use.
int Play(const zelvorn_app::PlayOptions& options, bool terminalAsked, char** argv) {
#ifdef ZELVORN_HAS_TERMINAL
  if (zelvorn_terminal::PlaysInTerminal(terminalAsked)) return zelvorn_terminal::RunTerminal(options);
#else
  (void)terminalAsked;
#endif
#ifdef ZELVORN_HAS_WINDOW
  (void)argv;
  return zelvorn_window::RunPlay(options);
#elif defined(ZELVORN_WINDOW_PROGRAM)
  // The window program is handed the raw command line, not the parsed options, so a change made to
  // `options` here would not reach it.
  return zelvorn_app::ExecWindowProgram(argv);
#else
  (void)argv;
  (void)options;  // without the window built in, `play` still answers, and points at what does work
  std::cerr << "zelvorn play: this build has no window (configured with -DZELVORN_WINDOW=OFF); the headless "
               "runner plays without one: zelvorn run --help\n";
  return zelvorn_app::kExitNoWindow;
#endif
}

// Registers every subcommand, parses once, then runs the one chosen. The option objects are locals
// of this function because CLI11 writes into them during the parse and the command reads them
// afterwards. Exceptions other than parse errors go up to `main`.
int Main(int argc, char** argv) {
  CLI::App app{"Zelvorn: paste cubes, dodge the kill zones, reach the win zone."};
  app.require_subcommand(1);
  // The two literals are joined by the compiler, so ZELVORN_VERSION must be defined as a quoted
  // string.
  app.set_version_flag("--version", "zelvorn " ZELVORN_VERSION);

  zelvorn_app::RunOptions runOptions;
  CLI::App* run =
      app.add_subcommand("run", "Play a scene headless with a fixed frame time, an input script and a trace");
  AddSessionOptions(*run, runOptions);
  AddRunOptions(*run, runOptions);
  AutoplayFlags autoplayFlags;
  AddAutoplayOptions(*run, autoplayFlags);

  zelvorn_app::PlayOptions playOptions;
  CLI::App* play = app.add_subcommand(
      "play",
      "Play in a window, or in this terminal where there is no display: a click, a touch or the space bar taps; "
      "the arrow keys press the arrow panel's buttons while it is shown, else go to the game as keys");
  AddSessionOptions(*play, playOptions);
  AddWindowOptions(*play, playOptions);
  // Kept outside PlayOptions and passed to Play beside them, since it chooses where to play.
  bool terminal = false;
  play->add_flag("--terminal", terminal, "Play in this terminal (the default where there is no display)");

  zelvorn_app::CheckOptions checkOptions;
  CLI::App* check = app.add_subcommand("check", "Check level templates: they load, keep to the grid, and can be won");
  zelvorn_app::AddCheckOptions(*check, checkOptions);
  zelvorn_editor::EditOptions editOptions;
  CLI::App* edit = zelvorn_editor::AddEditCommand(app, editOptions);
  zelvorn_app::CombineMeshesOptions combineOptions;
  CLI::App* combine = zelvorn_app::AddCombineMeshesCommand(app, combineOptions);
  zelvorn_app::WiringOptions wiringOptions;
  CLI::App* wiring = zelvorn_app::AddWiringCommand(app, wiringOptions);
  zelvorn_app::ResetOptions resetOptions;
  CLI::App* reset = zelvorn_app::AddResetCommand(app, resetOptions);
  zelvorn_app::GenerateOptions generateOptions;
  CLI::App* generate = zelvorn_app::AddGenerateCommand(app, generateOptions);

  // Comes before the parse, which would report the missing subcommand as an error.
  if (argc <= 1) return Usage(app, "");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    // Success is itself a ParseError, so its handler must stand first, or --help would be shown as
    // a mistake. `exit` prints the help or version text and gives the exit code.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Replaces CLI11's own error codes with the single kExitUsage that Usage returns.
    return Usage(app, e.what());
  }
  if (*run) {
    // Has to wait until here: before the parse the flags hold only their defaults, and the bot
    // would never be set.
    runOptions.autoplay = AutoplayFrom(autoplayFlags);
    return zelvorn_app::RunHeadless(runOptions);
  }
  // At most one of these tests can be true, since exactly one subcommand is required. A new
  // subcommand needs its own line here, or it would fall through to Play.
  if (*check) return zelvorn_app::RunCheck(checkOptions);
  if (*edit) return zelvorn_editor::RunEdit(editOptions);
  if (*combine) return zelvorn_app::RunCombineMeshes(combineOptions);
  if (*wiring) return zelvorn_app::RunWiring(wiringOptions);
  if (*reset) return zelvorn_app::RunReset(resetOptions);
  if (*generate) return zelvorn_app::RunGenerate(generateOptions);
  // Only `play` is left by now.
  return Play(playOptions, terminal, argv);
}

}  // namespace

// The last stop for exceptions, so that a failure ends with a message and an exit code instead of
// an abort. The first handler that fits wins, so the narrower types come before std::exception,
// which would also catch a filesystem_error.
int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const zelvorn_app::MissingGameFiles& e) {
    std::cerr << "zelvorn: " << e.what() << '\n';
    // Missing game files and bad paths share the value of kExitUsage, which keeps them apart from
    // the internal errors below.
    return 2;
  } catch (const std::filesystem::filesystem_error& e) {  // a path no earlier check caught
    std::cerr << "error: " << e.what() << '\n';
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "zelvorn: internal error: " << e.what() << '\n';
    return kExitInternal;
  } catch (...) {
    // Reached by a thrown value that is not a std::exception, so there is no text to print.
    std::cerr << "zelvorn: internal error\n";
    return kExitInternal;
  }
}
