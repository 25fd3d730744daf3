/*
 * Cuts one generated level out of the template kit. The assets folder leads to the kit, the kit
 * gives the grid, the level number and the grid give the drawn level, and kit and level together
 * give the JSON that is written. AddGenerateCommand only binds the options; RunGenerate needs them
 * filled by the parse first, and turns a runtime_error into an exit code.
 */
#include "app/GenerateCommand.h"

#include <chrono>
#include <iomanip>
#include <iostream>
#include <stdexcept>

#include "app/InstallLayout.h"
#include "engine/storage/TextFile.h"
#include "game/GeneratedLevelTemplate.h"

namespace zelvorn_app {

namespace {
// Where the level scene's level system finds the kit.
const std::filesystem::path kKit = "templates/generated-level-kit.json";
}  // namespace

CLI::App* AddGenerateCommand(CLI::App& app, GenerateOptions& options) {
  CLI::App* generate = app.add_subcommand("generate", "Write a generated level as a level template");
  // PositiveNumber turns away 0, so the default of GenerateOptions::level cannot get past the
  // parse.
  generate->add_option("--level", options.level, "The level's number (1-based)")
      ->required()
      ->check(CLI::PositiveNumber);
  generate->add_option("-o,--output", options.output, "The template file to write")->required();
  generate->add_option("--assets", options.assets, "Assets folder holding the kit (default: the game's own)")
      ->check(CLI::ExistingDirectory);
  return generate;
}

int RunGenerate(const GenerateOptions& options) {
  // Started before the kit is looked up, so the printed time covers reading the kit and writing
  // the file too.
  const auto started = std::chrono::steady_clock::now();
  try {
    const std::filesystem::path assets = AssetsFolder(options.assets);
    const nlohmann::json kit = Zelvorn::ReadKit(assets / kKit);
    const Zelvorn::GeneratedLevel level = Zelvorn::DrawGeneratedLevel(options.level, Zelvorn::GridOfKit(kit));
    std::string error;
    // A failed write is thrown as KitRefused to leave through the same catch as a bad kit.
    if (!engine::WriteTextFile(options.output, Zelvorn::GeneratedLevelTemplate(kit, level).dump(2) + "\n", &error))
      throw Zelvorn::KitRefused(error);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    std::cout << "level " << options.level << ": " << options.output.string() << ", " << level.path.size()
              << " pastes, " << level.killZones.size() << " kill zones, hop " << level.hopInterval << " s, "
              << level.blocks << " blocks, " << level.countdown << " s, risk " << level.risk << ", in " << std::fixed
              << std::setprecision(1) << took.count() << " ms\n";
    return 0;
  } catch (const std::runtime_error& e) {  // KitRefused, MissingGameFiles
    std::cerr << "zelvorn generate: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace zelvorn_app
