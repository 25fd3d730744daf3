/*
 * Connects the command line to SceneWiring: one function declares the arguments, the other prints
 * the page and maps failure to an exit code.
 */
#include "app/WiringCommand.h"

#include <iostream>
#include <stdexcept>

#include "app/InstallLayout.h"
#include "app/SceneWiring.h"

namespace zelvorn_app {

CLI::App* AddWiringCommand(CLI::App& app, WiringOptions& options) {
  CLI::App* command = app.add_subcommand(
      "wiring", "List every button and scene hook of a scene and its templates, and the operation each calls");
  command->add_option("SCENE", options.scene, "Scene file, asset-relative")->capture_default_str();
  command->add_option("--assets", options.assets, "Assets folder (default: the one installed with the game)");
  return command;
}

int RunWiring(const WiringOptions& options) {
  try {
    // The page is complete before it is written, so an unreadable file leaves nothing on standard
    // output.
    std::cout << WiringPage(options.scene, SceneWiring(AssetsFolder(options.assets), options.scene));
    return 0;
  } catch (const std::runtime_error& error) {
    std::cerr << "zelvorn wiring: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace zelvorn_app
