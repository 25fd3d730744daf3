/*
 * Walks a scene file and the templates it names, collects each hook binding into one flat list,
 * and turns that list into a Markdown page. While a file's objects are visited, the template names
 * found in their fields are noted; those files are walked once the objects are done. This keeps
 * the bindings of one file together, which the page relies on to open one table per file.
 */
#include "app/SceneWiring.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace zelvorn_app {

namespace {

using nlohmann::json;

json ReadJson(const std::filesystem::path& assets, const std::string& file) {
  std::ifstream in(assets / file);
  if (!in) throw std::runtime_error((assets / file).string() + ": cannot read the file");
  try {
    return json::parse(in);
  } catch (const json::parse_error& error) {
    // Rethrown as a runtime_error with the file's name, because the JSON library's own exceptions
    // do not derive from that type and RunWiring catches only that one.
    throw std::runtime_error((assets / file).string() + ": not JSON: " + error.what());
  }
}

bool IsBindingList(const json& value) {
  // Hooks are recognised by shape, not by field name, and only the first entry is looked at. An
  // empty array, or one whose first entry has no "operation", is ordinary data; once the first
  // entry matches, Fields holds the others to the full form.
  return value.is_array() && !value.empty() && value.front().is_object() && value.front().contains("operation");
}

std::string TargetOf(const json& target) {
  // "first" wins over "ref" when both are given. Otherwise a ref "/Canvas/Restart" with component
  // "Button" gives the path in backticks followed by Button.
  if (target.contains("first")) return "the first " + target["first"].get<std::string>();
  std::string text = "`" + target.value("ref", "") + "`";
  if (target.contains("component")) text += " " + target["component"].get<std::string>();
  return text;
}

class Walk {
 public:
  explicit Walk(const std::filesystem::path& assets) : assets_(assets) {}

  void File(const std::string& file) {
    // Each file is walked once, which also ends the recursion when templates name each other or
    // themselves.
    if (!seen_.insert(file).second) return;
    const json document = ReadJson(assets_, file);
    if (document.contains("objects")) {
      size_t index = 0;
      for (const json& object : document["objects"]) Object(file, "", object, "/objects/" + std::to_string(index++));
    }
    if (document.contains("object")) Object(file, "", document["object"], "/object");  // a template
    // Iterates over a copy, as the nested calls append to templates_ and could invalidate its
    // iterators. The list is shared by all files, so the order is that of first naming: if the
    // scene names A and B, and A names C, the call for A goes on to B before C.
    for (const std::string& named : std::vector<std::string>(templates_)) File(named);
  }

  std::vector<SceneBinding> bindings;

 private:
  void Object(const std::string& file, const std::string& parent, const json& object, const std::string& pointer) {
    // The path is made of names, for the reader; the pointer is made of positions, for error
    // messages, as in "/objects/0/children/2/components/1". An object without a name leaves an
    // empty part in the path.
    const std::string path = parent + "/" + object.value("name", "");
    if (object.contains("components")) {
      size_t index = 0;
      for (const json& component : object["components"])
        Fields(file, path, component, pointer + "/components/" + std::to_string(index++));
    }
    if (object.contains("children")) {
      size_t index = 0;
      for (const json& child : object["children"])
        Object(file, path, child, pointer + "/children/" + std::to_string(index++));
    }
  }

  void Fields(const std::string& file, const std::string& object, const json& component, const std::string& pointer) {
    if (!component.contains("fields")) return;
    const std::string type = component.value("type", "");
    // The JSON library keeps object keys sorted, so a component's hooks come out by name and not
    // in file order.
    for (const auto& [name, value] : component["fields"].items()) {
      // Done before the binding test, so that templates named in plain fields are found too.
      NoteTemplates(value);
      if (!IsBindingList(value)) continue;
      size_t index = 0;
      for (const json& binding : value) {
        const std::string at = pointer + "/fields/" + name + "/" + std::to_string(index++);
        if (!binding.is_object() || !binding.contains("operation") || !binding["operation"].is_string() ||
            !binding.contains("target") || !binding["target"].is_object())
          throw std::runtime_error((assets_ / file).string() + ": " + at +
                                   ": a binding needs a target and an operation");
        // The argument is kept as JSON text, so a string argument keeps its quotes and 3 stays 3.
        bindings.push_back({file, object, type, name, TargetOf(binding["target"]),
                            binding["operation"].get<std::string>(),
                            binding.contains("argument") ? binding["argument"].dump() : ""});
      }
    }
  }

  // Templates a field names ({"template": "templates/x.json"}, also inside arrays and records).
  void NoteTemplates(const json& value) {
    if (value.is_object()) {
      if (value.contains("template") && value["template"].is_string())
        templates_.push_back(value["template"].get<std::string>());
      // Goes on into the members even after a match, so templates nested at any depth are noted.
      // Repeats are harmless, as File skips what it has seen.
      for (const auto& [key, inner] : value.items()) NoteTemplates(inner);
    } else if (value.is_array()) {
      for (const json& inner : value) NoteTemplates(inner);
    }
  }

  std::filesystem::path assets_;
  std::set<std::string> seen_;
  std::vector<std::string> templates_;
};

}  // namespace

std::vector<SceneBinding> SceneWiring(const std::filesystem::path& assets, const std::filesystem::path& scene) {
  Walk walk(assets);
  walk.File(scene.generic_string());
  return walk.bindings;
}

std::string WiringPage(const std::filesystem::path& scene, const std::vector<SceneBinding>& bindings) {
  std::string page = "# The wiring of " + scene.generic_string() +
                     "\n\nEvery scene hook of the scene and of the templates it builds (a button's `onClick` among "
                     "them), and the operation each binding calls. Written by `zelvorn wiring " +
                     scene.generic_string() + "`; calls made in code are not listed.\n";
  std::string file;
  for (const SceneBinding& b : bindings) {
    // Starts a heading and table when the file changes; a file without bindings gets neither.
    if (b.file != file) {
      file = b.file;
      page += "\n## " + file + "\n\n| Object | Hook | Calls | Argument |\n|---|---|---|---|\n";
    }
    page += "| `" + b.object + "` | " + b.component + "." + b.hook + " | " + b.target + " → `" + b.operation + "` | " +
            (b.argument.empty() ? "" : "`" + b.argument + "`") + " |\n";
  }
  return page;
}

}  // namespace zelvorn_app
