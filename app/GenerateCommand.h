#pragma once
// `zelvorn generate --level N -o FILE`: writes the level the game plays as level N past its
// hand-made ones, drawn from N, as a level template that `zelvorn check` and `zelvorn run
// --scene` take. For level authors and for measuring the generated levels.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>

namespace zelvorn_app {

struct GenerateOptions {
  int32_t level = 0;  // 1-based
  std::filesystem::path output;
  std::filesystem::path assets;  // empty: the game's own assets folder, whose kit it cuts from
};

// Adds the subcommand to `app`, filling `options` (which must outlive the parse) as it parses.
CLI::App* AddGenerateCommand(CLI::App& app, GenerateOptions& options);

// Writes the template and prints one line on it (pastes, modes, the time it took); the exit
// code: 0, or 1 with the refusal on stderr.
int RunGenerate(const GenerateOptions& options);

}  // namespace zelvorn_app
