#pragma once
// `zelvorn combine-meshes TEMPLATE.json OBJECT-PATH -o OUT.json [--type ...] [--destroy]`.
#include <CLI/CLI.hpp>

#include "app/CombineMeshes.h"

namespace zelvorn_app {

// Adds the subcommand to `app`, filling `options` (which must outlive the parse) as it parses.
CLI::App* AddCombineMeshesCommand(CLI::App& app, CombineMeshesOptions& options);

// Merges, prints what was written (and when the mesh needed 32-bit indices); the exit code:
// 0, or 1 with the refusal on stderr.
int RunCombineMeshes(const CombineMeshesOptions& options);

}  // namespace zelvorn_app
