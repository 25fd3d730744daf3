#pragma once
// What a scene's data wires to what: every scene hook (a button's onClick among them) of every
// object in the scene file and in the templates it names, and the operation each binding calls.
// Calls made in code (CallLater, typed calls) are not scene data and so are not listed.
#include <filesystem>
#include <string>
#include <vector>

namespace zelvorn_app {

struct SceneBinding {
  std::string file;       // asset-relative file the binding is written in
  std::string object;     // the object's path inside that file, "/Canvas/Restart"
  std::string component;  // the component type that holds the hook, "Button"
  std::string hook;       // the field, "onClick"
  std::string target;     // "the first GameController", or the object's path (in `) and component type
  std::string operation;  // "PasteCube"
  std::string argument;   // the argument as JSON, "" for none
};

// The bindings of `scene` (asset-relative) and of every template it names, file by file in the
// order they are first named, objects in file order. Throws std::runtime_error naming the file
// (and the JSON pointer for a malformed binding) when a file cannot be read.
std::vector<SceneBinding> SceneWiring(const std::filesystem::path& assets, const std::filesystem::path& scene);

// The bindings as a Markdown page: one table per file.
std::string WiringPage(const std::filesystem::path& scene, const std::vector<SceneBinding>& bindings);

}  // namespace zelvorn_app
