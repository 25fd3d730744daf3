#pragma once
// `zelvorn edit [LEVEL] --script FILE --headless`: runs editor actions from a file without a
// window, printing the checker's verdict after each line. LEVEL: a number, the level of the
// shipped map file (scripts/levels/levels.txt); a level template, FILE.json; or MAPFILE[:N], the
// level N of a map file.
#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace zelvorn_editor {

struct EditOptions {
  std::string level;             // empty: a new level
  std::filesystem::path script;  // the actions to run
  bool headless = false;
  std::filesystem::path assets;  // empty: the game's own assets folder
  std::filesystem::path parts;   // empty: the level parts beside the shipped map file
};

CLI::App* AddEditCommand(CLI::App& app, EditOptions& options);
// 0 when every line ran; 1 when one was refused; 2 when the level or the script cannot be read.
int RunEdit(const EditOptions& options);

}  // namespace zelvorn_editor
