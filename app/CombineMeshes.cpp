/*
 * Rebuilds a template's object tree as live engine objects, runs SimpleMeshesCombine on one of
 * them and carries the outcome back into the template's JSON. AuthoringTree ties each live object
 * it builds to the JSON node it came from, so a change made by the merge can be found again in the
 * document. The target's children are noted before the merge, which may destroy some, and are
 * compared with the document afterwards. The whole template is held in memory before the output is
 * opened, which is why both may be the same file.
 */
#include "app/CombineMeshes.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>
#include <vector>

#include "app/InstallLayout.h"
#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/Blueprint.h"
#include "engine/data/DataError.h"
#include "engine/data/SceneLoader.h"
#include "engine/mesh/MeshFile.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"

namespace zelvorn_app {

namespace {

using Json = nlohmann::ordered_json;  // keeps the author's key order when written back

Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return Json::parse(in);  // already checked by the asset library
}

// Gives a pointer into the document, not a copy, so that CombineMeshes can set the mesh name in
// place. With several components of one type the first counts.
Json* FindComponent(Json& node, std::string_view type) {
  if (!node.contains("components")) return nullptr;
  for (Json& component : node["components"])
    if (component["type"] == type) return &component;
  return nullptr;
}

// Both keys are tested before indexing because operator[] on a const Json must not be given a
// missing key.
engine::Vec3 ReadVec3(const Json& node, const char* transformKey, engine::Vec3 fallback) {
  if (!node.contains("transform") || !node["transform"].contains(transformKey)) return fallback;
  const Json& v = node["transform"][transformKey];
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// The parts of a template's object tree a merge looks at: names, active flags, placement, mesh
// filters and box colliders. No game component is built, so no game code runs.
struct AuthoringTree {
  struct Node {
    Json* json;
    engine::SceneObject* object;
  };
  // Holds addresses of JSON nodes, so the document must outlive the tree and its "children" arrays
  // must not be replaced while JsonOf is still needed.
  std::vector<Node> nodes;

  // Adds the node itself before its children, and passes its own transform down as their parent.
  // `json` must be part of the document that gets written back, since its address is kept.
  engine::SceneObject& Build(engine::Engine& engine, Json& json, engine::Transform* parent) {
    engine::SceneObject& object = engine.CreateObject(json["name"].get<std::string>(), parent);
    engine::Transform& t = object.GetTransform();
    t.SetLocalPosition(ReadVec3(json, "position", engine::Vec3(0.0f)));
    t.SetLocalRotation(engine::RotationFromEulerDegrees(ReadVec3(json, "rotation", engine::Vec3(0.0f))));
    t.SetLocalScale(ReadVec3(json, "scale", engine::Vec3(1.0f)));
    if (Json* filter = FindComponent(json, "MeshFilter")) {
      auto& meshFilter = object.AddComponent<engine::MeshFilter>();
      if (filter->contains("fields") && (*filter)["fields"].contains("mesh"))
        meshFilter.mesh = (*filter)["fields"]["mesh"].get<std::string>();
    }
    // Only the collider's presence is carried over; its fields stay unread.
    if (FindComponent(json, "BoxCollider")) object.AddComponent<engine::BoxCollider>();
    nodes.push_back({&json, &object});
    if (json.contains("children"))
      for (Json& child : json["children"]) Build(engine, child, &t);
    object.SetActive(json.value("active", true));
    return object;
  }

  // Finds by identity, not by name, so siblings with equal names stay apart. An object that Build
  // did not make throws.
  Json& JsonOf(const engine::SceneObject& object) const {
    for (const Node& node : nodes)
      if (node.object == &object) return *node.json;
    throw std::logic_error("object outside the authoring tree");
  }
};

// With the root "Root", the path "Root/Arm/Hand" looks up "Arm/Hand" below it. The slash belongs
// to the tested prefix, so "Rooted/Arm" is refused instead of being cut in the wrong place.
engine::SceneObject& FindTarget(engine::SceneObject& root, const std::string& path, const std::string& file) {
  const std::string& rootName = root.Name();
  if (path == rootName) return root;
  if (path.starts_with(rootName + "/"))
    if (engine::SceneObject* found = root.FindChild(path.substr(rootName.size() + 1))) return *found;
  throw std::runtime_error(file + ": no object \"" + path + "\" (paths start at the template's root, \"" + rootName +
                           "\")");
}

// Only the last extension is replaced: "out/a.b.json" gives "out/a.b.mesh.json".
std::filesystem::path DefaultMeshFile(const std::filesystem::path& output) {
  std::filesystem::path mesh = output;
  return mesh.replace_extension(".mesh.json");
}

// How the template names the mesh: relative to the assets folder when the file is inside it.
std::string MeshName(const std::filesystem::path& meshFile, const std::filesystem::path& assets) {
  // Works on the path text alone, so the mesh file need not exist yet. With assets in /g/assets,
  // /g/assets/m/x.mesh.json becomes "m/x.mesh.json", while /g/x.mesh.json would start with ".."
  // and keeps its absolute path.
  const auto absolute = std::filesystem::absolute(meshFile).lexically_normal();
  const auto relative = absolute.lexically_relative(std::filesystem::absolute(assets).lexically_normal());
  if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
  return absolute.generic_string();
}

// Indented as authors write these files: nested objects on their own lines, arrays of numbers
// on one line.
std::string Readable(const Json& document) {
  // Matches only brackets holding nothing but numbers; empty arrays and arrays of strings, objects
  // or arrays keep the layout that dump gave them. Three lines holding 0.0, 1.5 and 2.0 become
  // [0.0, 1.5, 2.0].
  const std::regex numberArray(R"(\[\s*(-?[0-9.eE+-]+(?:,\s*-?[0-9.eE+-]+)*)\s*\])");
  std::string text = document.dump(2);
  std::string out;
  // Marks the end of what has been copied so far. Each round copies the text between two matches
  // unchanged, and the tail follows after the loop.
  auto begin = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), numberArray), end; it != end; ++it) {
    out.append(begin, (*it)[0].first);
    std::string items = (*it)[1].str();
    out += '[' + std::regex_replace(items, std::regex(R"(,\s*)"), ", ") + ']';
    begin = (*it)[0].second;
  }
  out.append(begin, text.cend());
  return out;
}

}  // namespace

CombineMeshesResult CombineMeshes(const CombineMeshesOptions& options) {
  RegisterAllTypes();
  engine::EngineSettings settings;
  settings.assetsFolder = AssetsFolder(options.assets);
  settings.schemaFile = SchemaFolder(options.assets) / "scene.schema.json";
  engine::Engine engine(settings);
  const std::string file = options.templateFile.generic_string();
  // Checked as the game checks it (throws when refused); the merge then reads the file itself so
  // that it can write it back.
  if (engine::Assets(engine).Load(std::filesystem::absolute(options.templateFile))->isScene)
    throw engine::DataError(file, "/type", "expected a template file");
  Json document = ReadJson(options.templateFile);
  AuthoringTree tree;
  engine::SceneObject& root = tree.Build(engine, document["object"], nullptr);
  engine::SceneObject& target = FindTarget(root, options.objectPath, file);
  Json* targetFilter = FindComponent(tree.JsonOf(target), "MeshFilter");
  if (!targetFilter)
    throw std::runtime_error(file + ": \"" + options.objectPath + "\" has no MeshFilter to take the merged mesh");

  // The Ref can tell after the merge whether the object still exists. The JSON address is taken
  // now because JsonOf can't be asked about a destroyed object.
  struct Child {
    engine::Ref<engine::SceneObject> object;
    Json* json;
  };
  std::vector<Child> children;
  for (const auto& child : target.Children()) children.push_back({child.get(), &tree.JsonOf(*child)});

  auto& combine = target.AddComponent<Zelvorn::SimpleMeshesCombine>();
  combine.combineMeshType = options.combineType;
  combine.deactivateMeshType = options.deactivateType;
  combine.MergeChildMeshes();
  // The merge leaves its result in the target's own MeshFilter, whose presence was checked above.
  const auto merged = target.GetComponent<engine::MeshFilter>()->SharedMesh();

  CombineMeshesResult result;
  result.meshFile = options.meshFile.empty() ? DefaultMeshFile(options.output) : options.meshFile;
  result.meshName = MeshName(result.meshFile, engine::Assets(engine).Root());
  result.vertices = merged->VertexCount();
  // Three indices make a triangle, so 36 indices count as 12.
  result.triangles = merged->Indices(0).size() / 3;
  result.wideIndices = merged->Format() == engine::IndexFormat::UInt32;

  (*targetFilter)["fields"]["mesh"] = result.meshName;
  // Destroyed children are left out, inactive ones stay with "active" set to false, and the others
  // are copied as they were, in their old order. A child that was inactive before the merge counts
  // as treated too.
  Json kept = Json::array();
  for (const Child& child : children) {
    if (!child.object.Exists()) {
      ++result.treatedChildren;
      continue;
    }
    if (!child.object->ActiveSelf()) {
      ++result.treatedChildren;
      (*child.json)["active"] = false;
    }
    kept.push_back(*child.json);
  }
  // Without children no empty "children" key is added. The assignment replaces the old array, so
  // the children's JSON pointers must not be used after it.
  if (!children.empty()) tree.JsonOf(target)["children"] = std::move(kept);

  engine::WriteMeshFile(*merged, result.meshFile);
  std::ofstream out(options.output);
  out << Readable(document) << '\n';
  // One test after writing also covers a file that could not be opened, since such a stream stays
  // failed and ignores the output.
  if (!out) throw std::runtime_error(options.output.generic_string() + ": cannot be written");
  return result;
}

}  // namespace zelvorn_app
