// zelvorn: the game's one executable. `run` plays headless; `play` opens the window.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/HeadlessRunner.h"

namespace {

void AddSessionOptions(CLI::App& run, zelvorn_app::SessionOptions& o) {
  run.add_option("--scene", o.scene, "Scene to play: a build index from assets/build.json, or a scene file")
      ->capture_default_str();
  run.add_option("--seed", o.seed, "Seed of the shared random generator")->capture_default_str();
  run.add_option("--dt", o.frameTime, "Fixed frame time in seconds")->capture_default_str()->check(CLI::PositiveNumber);
  run.add_option("--script", o.script,
                 "Timed inputs, one a line: '<seconds> tap [x y]', '<seconds> key <name>', "
                 "'<seconds> click <object path>', '<seconds> focus lost|gained', '<seconds> quit'; '#' comments")
      ->check(CLI::ExistingFile);
  run.add_option("--data-dir", o.dataDir,
                 "Data folder (stored preferences, files); default $ZELVORN_DATA_DIR, else $XDG_DATA_HOME/zelvorn");
  run.add_option("--trace", o.trace, "Write the run trace here, one JSON object a line");
  run.add_option("--dump", o.dump, "Write the final state here: objects and stored preferences");
  run.add_option("--assets", o.assets, "Assets folder (default: the one the game was built with)")->check(CLI::ExistingDirectory);
  run.add_option("--settings", o.settings,
                 "Deployment settings: analytics key, ad unit identifiers, service backends and faults "
                 "(default: the sample config/settings.json)");
}

void AddRunLength(CLI::App& run, zelvorn_app::RunOptions& o) {
  auto* seconds = run.add_option("--seconds", o.seconds, "Run length in seconds (default 10)")->check(CLI::NonNegativeNumber);
  run.add_option("--frames", o.frames, "Run length in frames")->excludes(seconds)->check(CLI::NonNegativeNumber);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Zelvorn: paste cubes, dodge the kill zones, reach the win zone."};
  app.require_subcommand(1);

  zelvorn_app::RunOptions runOptions;
  CLI::App* run = app.add_subcommand("run", "Play a scene headless with a fixed frame time, an input script and a trace");
  AddSessionOptions(*run, runOptions);
  AddRunLength(*run, runOptions);

  zelvorn_app::RunOptions playFallback;
  CLI::App* play = app.add_subcommand("play", "Play in a window");
  AddSessionOptions(*play, playFallback);
  AddRunLength(*play, playFallback);

  CLI11_PARSE(app, argc, argv);
  if (*run) return zelvorn_app::RunHeadless(runOptions);
  std::cout << "The desktop window is not built yet: running the headless runner on the default scene instead "
               "(zelvorn run --help for its options).\n";
  return zelvorn_app::RunHeadless(playFallback);
}
