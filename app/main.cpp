// zelvorn: the game's one executable. `run` plays headless; `play` opens the window.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/HeadlessRunner.h"
#include "app/window/PlayOptions.h"
#ifdef ZELVORN_HAS_WINDOW
#include "app/window/PlayWindow.h"
#endif

namespace {

// CLI11 keeps references to the fields of `o` and writes to them during the parse, so `o` must
// outlive it. `run` and `play` each pass an object of their own, so one command's flags do not
// reach the other's options.
void AddSessionOptions(CLI::App& run, zelvorn_app::SessionOptions& o) {
  // The help shows the value `scene` holds at this call, so a default set later would not appear
  // there.
  run.add_option("--scene", o.scene, "Scene to play: a build index from assets/build.json, or a scene file")
      ->capture_default_str();
  run.add_option("--seed", o.seed, "Seed of the shared random generator")->capture_default_str();
  // Refuses 0 as well as negative numbers, so `--dt 0` ends at the parse.
  run.add_option("--dt", o.frameTime, "Fixed frame time in seconds")->capture_default_str()->check(CLI::PositiveNumber);
  run.add_option("--script", o.script,
                 "Timed inputs, one a line: '<seconds> tap [x y]', '<seconds> key <name>', "
                 "'<seconds> click <object path>', '<seconds> focus lost|gained', '<seconds> ad close|watch', "
                 "'<seconds> quit'; '#' comments")
      ->check(CLI::ExistingFile);
  run.add_option("--data-dir", o.dataDir,
                 "Data folder (stored preferences, files); default $ZELVORN_DATA_DIR, else $XDG_DATA_HOME/zelvorn");
  // The trace and dump paths get no existence check, unlike the script's: they name files to
  // write, which may not be there yet.
  run.add_option("--trace", o.trace, "Write the run trace here, one JSON object a line");
  run.add_option("--dump", o.dump, "Write the final state here: objects and stored preferences");
  run.add_option("--assets", o.assets, "Assets folder (default: the one the game was built with)")
      ->check(CLI::ExistingDirectory);
  run.add_option("--settings", o.settings,
                 "Deployment settings: analytics key, ad unit identifiers, service backends and faults "
                 "(default: the sample config/settings.json)");
}

void AddRunLength(CLI::App& run, zelvorn_app::RunOptions& o) {
  // Kept so that --frames can exclude it: `--seconds 5 --frames 300` is a parse error, so the two
  // lengths never compete. Either may be 0.
  auto* seconds =
      run.add_option("--seconds", o.seconds, "Run length in seconds (default 10)")->check(CLI::NonNegativeNumber);
  run.add_option("--frames", o.frames, "Run length in frames")->excludes(seconds)->check(CLI::NonNegativeNumber);
}

void AddWindowOptions(CLI::App& play, zelvorn_app::PlayOptions& o) {
  play.add_option("--width", o.width, "Window width in screen coordinates")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  play.add_option("--height", o.height, "Window height in screen coordinates")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  // --screenshot needs this option, so asking for a picture without a frame count fails at the
  // parse.
  auto* frames = play.add_option("--frames", o.frames, "Quit after this many frames")->check(CLI::PositiveNumber);
  play.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG here (needs --frames)")->needs(frames);
  play.add_flag("--debug-lines", o.debugLines, "Draw the physics debug lines");
  play.add_flag("--fixed-dt", o.fixedFrameTime,
                "Use the fixed frame time (--dt) as the headless runner does; implied by --script and --screenshot");
  play.add_flag("--report-frame-time", o.reportFrameTime, "Print the median work time per frame at the end");
}

#ifndef ZELVORN_HAS_WINDOW
// Without the window built in, `play` still answers, and points at what does work.
int NoWindowBuilt() {
  std::cerr << "zelvorn play: this build has no window (configured with -DZELVORN_WINDOW=OFF); the headless "
               "runner plays without one: zelvorn run --help\n";
  return zelvorn_app::kExitNoWindow;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Zelvorn: paste cubes, dodge the kill zones, reach the win zone."};
  // Exactly one subcommand must be given. The end of `main` leans on this: whatever is not `run`
  // must be `play`.
  app.require_subcommand(1);

  zelvorn_app::RunOptions runOptions;
  CLI::App* run =
      app.add_subcommand("run", "Play a scene headless with a fixed frame time, an input script and a trace");
  AddSessionOptions(*run, runOptions);
  AddRunLength(*run, runOptions);

  zelvorn_app::PlayOptions playOptions;
  CLI::App* play = app.add_subcommand(
      "play", "Play in a window: a click, a touch or the space bar taps; the arrow keys go to the game as keys");
  AddSessionOptions(*play, playOptions);
  AddWindowOptions(*play, playOptions);

  // The macro returns from `main` itself on --help and on a parse error, so the lines below see
  // only a complete, checked command line.
  CLI11_PARSE(app, argc, argv);
  // A subcommand converts to true once the parse has met it.
  if (*run) return zelvorn_app::RunHeadless(runOptions);
#ifdef ZELVORN_HAS_WINDOW
  return zelvorn_window::RunPlay(playOptions);
#else
  return NoWindowBuilt();
#endif
}
