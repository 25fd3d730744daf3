/*
 * Wires the edit subcommand to the script runner. AddEditCommand binds the command line to an
 * EditOptions, and RunEdit later reads it, builds the checker, opens the starting level and passes
 * both to RunScript. An EditorError raised during that setup ends the run with code 2, while
 * refused script lines are counted inside RunScript and come back as its own result.
 */
#include "app/editor/EditCommand.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/InstallLayout.h"
#include "app/editor/AsciiMap.h"
#include "app/editor/EditorError.h"
#include "app/editor/EditorScript.h"
#include "app/editor/EditorSession.h"
#include "app/editor/LevelChecker.h"
#include "app/editor/TemplateLevel.h"
#include "engine/storage/TextFile.h"

namespace zelvorn_editor {

namespace {

namespace fs = std::filesystem;

// Also returned when --script or --headless is missing; 0 and 1 come from RunScript.
constexpr int kExitUnreadable = 2;

// The level maps and the parts are authoring files: they live in the source tree.
const fs::path kLevelMaps = fs::path(ZELVORN_SOURCE_ROOT) / "scripts/levels/levels.txt";
const fs::path kLevelParts = fs::path(ZELVORN_SOURCE_ROOT) / "scripts/levels/parts.json";

// Empty text is not a number, so a name ending in a bare colon stays a plain file name.
bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Splits the name into a file and a level number: "12" is level 12 of the shipped maps, "my.txt:3"
// is level 3 of my.txt, and "my.txt" alone is its level 1. Only the last colon counts, and only
// with digits after it, so other colons stay in the path.
EditorLevel OpenLevel(const std::string& name) {
  if (name.empty()) return {};
  fs::path file = name;
  std::string number = "1";
  if (AllDigits(name)) {
    file = kLevelMaps;
    number = name;
  } else if (const size_t colon = name.rfind(':'); colon != std::string::npos && AllDigits(name.substr(colon + 1))) {
    file = name.substr(0, colon);
    number = name.substr(colon + 1);
  }
  std::string error;
  const std::optional<std::string> text = engine::ReadTextFile(file, &error);
  if (!text) throw EditorError(error);
  // A template holds a single level, so the number plays no part here.
  if (file.extension() == ".json") return LevelFromTemplate(*text, file.string());
  std::vector<EditorLevel> levels = ReadAsciiLevels(*text, file.string());
  const size_t index = std::stoul(number);
  // Levels count from 1. Refusing 0 here also keeps the unsigned index - 1 below from wrapping
  // around.
  if (index < 1 || index > levels.size())
    throw EditorError(file.string() + " holds levels 1 to " + std::to_string(levels.size()) + ", not " + number);
  return std::move(levels[index - 1]);
}

}  // namespace

// CLI11 keeps references to the fields of `options` and fills them while parsing, so the object
// must outlive the parse.
CLI::App* AddEditCommand(CLI::App& app, EditOptions& options) {
  CLI::App* edit = app.add_subcommand("edit", "Make a level: run editor actions and see at once whether it can be won");
  edit->add_option("level", options.level,
                   "The level to start from: a shipped level's number, a level template (.json), or MAPFILE[:N] "
                   "(default: a new level)");
  edit->add_option("--script", options.script, "Editor actions, one per line")->check(CLI::ExistingFile);
  edit->add_flag("--headless", options.headless, "Run the script without a window");
  edit->add_option("--assets", options.assets, "Assets folder (default: the one installed with the game)")
      ->check(CLI::ExistingDirectory);
  edit->add_option("--parts", options.parts, "The parts every level shares (default: scripts/levels/parts.json)")
      ->check(CLI::ExistingFile);
  return edit;
}

int RunEdit(const EditOptions& options) {
  if (!options.headless || options.script.empty()) {
    std::cerr << "zelvorn edit: the editor runs headless for now: give --script FILE --headless\n";
    return kExitUnreadable;
  }
  try {
    // Built before the level is opened, so an unreadable parts file or schema is reported first.
    LevelChecker checker(zelvorn_app::AssetsFolder(options.assets),
                         zelvorn_app::SchemaFolder(options.assets) / "scene.schema.json",
                         options.parts.empty() ? kLevelParts : options.parts);
    EditorSession session(OpenLevel(options.level));
    std::ifstream script(options.script);
    if (!script) throw EditorError(options.script.string() + ": cannot be read");
    return RunScript(script, options.script.string(), session, checker, std::cout, std::cerr);
  } catch (const EditorError& e) {
    std::cerr << "zelvorn edit: " << e.what() << '\n';
    return kExitUnreadable;
  }
}

}  // namespace zelvorn_editor
