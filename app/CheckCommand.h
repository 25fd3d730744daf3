#pragma once
// `zelvorn check [TEMPLATE...]`: for level authors. Each level template must load and pass its
// schema, keep its cubes on integer cells of one z plane with the start cell on the last initial
// cube, and be winnable within its block budget and countdown. Prints the shortest winning
// path's length and the margins; exits 1 naming the reason for a level that cannot be won.
#include <filesystem>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace zelvorn_app {

struct CheckOptions {
  std::vector<std::string> templates;  // asset-relative or file paths; empty: every shipped level
  std::filesystem::path assets;        // empty: the game's own assets folder
};

void AddCheckOptions(CLI::App& check, CheckOptions& options);
// The exit code: 0 when every level passes, 1 otherwise.
int RunCheck(const CheckOptions& options);

}  // namespace zelvorn_app
