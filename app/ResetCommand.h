#pragma once
// `zelvorn reset [--yes] [--data-dir FOLDER]`: starts the player over, keeping the game.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>

namespace zelvorn_app {

struct ResetOptions {
  std::optional<std::filesystem::path> dataDir;  // default: the player's data folder
  bool yes = false;                              // clear without asking
};

// Adds the subcommand to `app`, filling `options` (which must outlive the parse) as it parses.
CLI::App* AddResetCommand(CLI::App& app, ResetOptions& options);

// Says what it cleared, or that there was nothing; asks first on a terminal unless --yes. The
// exit code: 0 when done or there was nothing, 1 when clearing failed, 2 when not confirmed.
int RunReset(const ResetOptions& options);

}  // namespace zelvorn_app
