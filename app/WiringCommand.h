#pragma once
// `zelvorn wiring [SCENE] [--assets DIR]`: prints the scene's wiring (SceneWiring.h) as Markdown;
// docs/scene-wiring.md is made with it (make wiring-page).
#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

namespace zelvorn_app {

struct WiringOptions {
  std::string scene = "scenes/level.json";  // asset-relative
  std::filesystem::path assets;             // empty: the game's own assets folder
};

// Adds the subcommand to `app`, filling `options` (which must outlive the parse) as it parses.
CLI::App* AddWiringCommand(CLI::App& app, WiringOptions& options);

// The exit code: 0, or 1 with the file that could not be read on stderr.
int RunWiring(const WiringOptions& options);

}  // namespace zelvorn_app
