#pragma once
// `zelvorn check [TEMPLATE...]`: for level authors. Each level template must load and pass its
// schema, keep its cubes on integer cells of one z plane with the start cell on the last initial
// cube, and be winnable within its block budget and countdown. Prints the shortest winning
// path's length and the margins; exits 1 naming the reason for a level that cannot be won.
namespace CLI {
class App;
}

namespace zelvorn_app {

void AddCheckCommand(CLI::App& app);

}  // namespace zelvorn_app
