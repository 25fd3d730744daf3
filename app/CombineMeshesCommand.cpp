/*
 * Connects the mesh merge to the command line in two steps that share one options struct.
 * AddCombineMeshesCommand binds the arguments to its fields by reference, so parsing writes
 * straight into the caller's struct. RunCombineMeshes then takes the filled struct, does the merge
 * and reports the outcome as text and an exit code. Fields whose arguments are not given keep the
 * values they had before the parse.
 */
#include "app/CombineMeshesCommand.h"

#include <cstdint>
#include <iostream>
#include <string>

namespace zelvorn_app {

int RunCombineMeshes(const CombineMeshesOptions& options) {
  try {
    const CombineMeshesResult result = CombineMeshes(options);
    std::cout << "merged " << result.vertices << " vertices, " << result.triangles << " triangles into "
              << result.meshFile.generic_string() << " (named \"" << result.meshName << "\"); "
              << result.treatedChildren << " children "
              << (options.deactivateType == Zelvorn::DeactivateType::DestroyInactiveObjects ? "removed" : "deactivated")
              << "; template written to " << options.output.generic_string() << "\n";
    if (result.wideIndices)
      std::cout << "note: " << result.vertices
                << " vertices are more than 16-bit indices address; the mesh uses 32-bit indices\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "zelvorn combine-meshes: " << error.what() << "\n";
    return 1;
  }
}

CLI::App* AddCombineMeshesCommand(CLI::App& app, CombineMeshesOptions& options) {
  CLI::App* command = app.add_subcommand(
      "combine-meshes",
      "Merge the meshes of the pieces under a template's object into one mesh asset, and write the template back");
  // The existence check runs while parsing, so a missing template is reported by the parser and
  // does not get as far as RunCombineMeshes.
  command->add_option("TEMPLATE", options.templateFile, "Template file to read")->required()->check(CLI::ExistingFile);
  command->add_option("OBJECT-PATH", options.objectPath, "The object that takes the merged mesh: \"Root/Child/...\"")
      ->required();
  command->add_option("-o,--output", options.output, "Template file to write (may be TEMPLATE itself)")->required();
  command->add_option("--mesh", options.meshFile, "Mesh asset to write (default: OUT with .mesh.json)");
  command
      ->add_option_function<std::string>(
          "--type",
          [&options](const std::string& name) {
            // IsMember checks the text before this callback runs, so a name other than combine-all
            // can only be ignore-box-colliders here.
            options.combineType =
                name == "combine-all" ? Zelvorn::CombineType::CombineAll : Zelvorn::CombineType::IgnoreBoxColliders;
          },
          "Which direct children are treated after the merge")
      ->check(CLI::IsMember({"ignore-box-colliders", "combine-all"}))
      ->option_text("ignore-box-colliders|combine-all (default ignore-box-colliders)");
  // Presence alone selects removal; the count passed to the lambda is ignored. Without the flag,
  // deactivateType keeps its earlier value.
  command->add_flag_function(
      "--destroy",
      [&options](std::int64_t) { options.deactivateType = Zelvorn::DeactivateType::DestroyInactiveObjects; },
      "Remove the treated children instead of deactivating them");
  command->add_option("--assets", options.assets, "Assets folder mesh names are relative to (default: the game's)")
      ->check(CLI::ExistingDirectory);
  return command;
}

}  // namespace zelvorn_app
