#pragma once
// `zelvorn combine-meshes TEMPLATE.json OBJECT-PATH -o OUT.json [--type ...] [--destroy]`.
#include <CLI/CLI.hpp>

namespace zelvorn_app {

// Adds the subcommand to `app`. It runs while the command line is parsed and ends the parse
// with its exit code (a CLI::RuntimeError, which CLI11 turns into that code without a message).
void AddCombineMeshesCommand(CLI::App& app);

}  // namespace zelvorn_app
