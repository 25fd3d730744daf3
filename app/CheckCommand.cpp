/*
 * Runs the winnability check over a list of level templates and turns the outcome into an exit
 * code. RunCheck sets up one asset library and hands each name to CheckOne, which loads the
 * template, has its layout read and searched for a winning path, and prints the verdict. A refusal
 * travels as an exception and ends inside CheckOne, so one bad level does not keep the others from
 * being checked.
 */
#include "app/CheckCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/CheckTemplate.h"
#include "app/InstallLayout.h"
#include "app/RegisterTypes.h"
#include "app/levelcheck/VerdictText.h"
#include "app/levelcheck/WinningPath.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/DataError.h"

namespace zelvorn_app {

namespace {

namespace fs = std::filesystem;

const fs::path kLevelsFolder = "templates/levels";

// The shipped levels in play order: level-2 before level-10.
std::vector<std::string> ShippedLevels(const fs::path& assets) {
  std::vector<std::string> levels;
  for (const auto& entry : fs::directory_iterator(assets / kLevelsFolder))
    if (entry.path().extension() == ".json")
      levels.push_back((kLevelsFolder / entry.path().filename()).generic_string());
  std::sort(levels.begin(), levels.end(), [](const std::string& a, const std::string& b) {
    // Shorter names go first, and equal lengths compare as text. With a shared prefix and unpadded
    // numbers that is numeric order, where plain text order would put "level-10.json" ahead of
    // "level-2.json".
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return levels;
}

// A path as the asset library wants it: relative to the assets folder.
std::string AssetRelative(const std::string& name, const fs::path& assets) {
  std::error_code ec;
  // A name that does not exist as seen from the working directory is taken to be asset-relative
  // already.
  if (!fs::exists(name, ec)) return name;
  // Both sides are made canonical so that links and dots do not hide a common folder:
  // "assets/templates/levels/level-2.json" becomes "templates/levels/level-2.json".
  const fs::path relative = fs::relative(fs::weakly_canonical(name), fs::weakly_canonical(assets), ec);
  if (ec || relative.empty() || *relative.begin() == "..") return name;  // the library refuses it by name
  return relative.generic_string();
}

// One line for the level; false when it is refused.
bool CheckOne(engine::AssetLibrary& library, const std::string& name) {
  const std::string file = AssetRelative(name, library.Root());
  try {
    const engine::Blueprint* level = library.Load(file);
    if (level->isScene) throw LevelRefused("a scene file, not a level template");
    const levelcheck::PathSearch search = levelcheck::FindWinningPath(LayoutFromTemplate(*level));
    std::cout << file << ": " << levelcheck::VerdictText(search) << '\n';
    return search.Winnable();
  } catch (const engine::DataError& e) {
    // Printed as it stands, with no file name put in front, unlike in the handler below.
    std::cout << e.what() << '\n';
  } catch (const std::exception& e) {  // LevelRefused, and a schema that cannot be read
    std::cout << file << ": " << e.what() << '\n';
  }
  return false;
}

}  // namespace

void AddCheckOptions(CLI::App& check, CheckOptions& options) {
  check.add_option("templates", options.templates,
                   "Level templates, asset-relative or as files inside the assets folder (default: every level under "
                   "assets/templates/levels)");
  check.add_option("--assets", options.assets, "Assets folder (default: the one installed with the game)")
      ->check(CLI::ExistingDirectory);
}

int RunCheck(const CheckOptions& options) {
  RegisterAllTypes();
  const fs::path assets = AssetsFolder(options.assets);
  engine::AssetLibrary library(assets, SchemaFolder(options.assets) / "scene.schema.json");
  // The folder matters only when no template is named. The error-code overload makes an unreadable
  // path count as no folder instead of throwing.
  if (std::error_code error; options.templates.empty() && !fs::is_directory(assets / kLevelsFolder, error)) {
    std::cerr << "zelvorn check: no level templates in " << (assets / kLevelsFolder).string()
              << " (name the templates to check, or an --assets folder that has them)\n";
    return 2;
  }
  const std::vector<std::string> levels = options.templates.empty() ? ShippedLevels(assets) : options.templates;
  bool allWinnable = true;
  // CheckOne stands left of && so that it still runs after a level has failed; the other way
  // round, the first failure would skip the remaining levels.
  for (const std::string& level : levels) allWinnable = CheckOne(library, level) && allWinnable;
  return allWinnable ? 0 : 1;
}

}  // namespace zelvorn_app
