#include "bench/level/LevelAssets.h"

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/level/LevelTemplate.h"

namespace level_bench {

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr const char* kScenePath = "scenes/level.json";
constexpr const char* kCubeTemplatePath = "templates/cube.json";

ordered_json ReadJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  try {
    return ordered_json::parse(in);
  } catch (const ordered_json::parse_error& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

// Writes `file` (and the folders it needs) with `write`, throwing if any of it fails.
template <class Writer>
void WriteFile(const fs::path& file, Writer&& write) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  write(out);
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteJson(const fs::path& file, const ordered_json& document) {
  WriteFile(file, [&](std::ostream& out) { out << document.dump(2) << '\n'; });
}

void CopyFile(const fs::path& source, const fs::path& target, const std::string& assetPath) {
  fs::create_directories((target / assetPath).parent_path());
  std::error_code error;
  fs::copy(source / assetPath, target / assetPath, fs::copy_options::overwrite_existing | fs::copy_options::recursive,
           error);
  if (error) throw std::runtime_error("cannot copy " + (source / assetPath).string() + ": " + error.message());
}

// Every template file that `document` names in a field ({"template": "templates/x.json"}).
void CollectTemplates(const ordered_json& document, std::vector<std::string>& found) {
  if (document.is_object()) {
    if (auto it = document.find("template"); it != document.end() && it->is_string())
      found.push_back(it->get<std::string>());
    for (const auto& member : document) CollectTemplates(member, found);
  } else if (document.is_array()) {
    for (const auto& element : document) CollectTemplates(element, found);
  }
}

// Points every LevelSystem in `object` and below at the generated level alone; returns how many.
int AimLevelSystems(ordered_json& object) {
  int aimed = 0;
  if (auto components = object.find("components"); components != object.end()) {
    for (auto& component : *components) {
      if (component.value("type", "") != "LevelSystem") continue;
      ordered_json& fields = component["fields"];
      fields["levelPrefabs"] = ordered_json::array({{{"template", kLevelTemplatePath}}});
      fields["currentLevelIndex"] = 0;
      fields["randomizeLevelsAfterLastLevel"] = false;
      ++aimed;
    }
  }
  if (auto children = object.find("children"); children != object.end())
    for (auto& child : *children) aimed += AimLevelSystems(child);
  return aimed;
}

// Leaves every praise state in `node` and below its first text alone; returns how many praise
// components it met. A praise with a choice of texts would draw from the scenario's generator,
// which makes the preview's picks only; the praise still shows and animates as in the game.
int KeepOnePraiseText(ordered_json& node) {
  int met = 0;
  if (node.is_object()) {
    if (node.value("type", "") == "EncouragingText" && node.contains("fields")) {
      if (auto states = node["fields"].find("states"); states != node["fields"].end())
        for (auto& state : *states)
          if (auto texts = state.find("texts"); texts != state.end() && texts->size() > 1)
            *texts = ordered_json::array({texts->front()});
      ++met;
    }
    for (auto& member : node) met += KeepOnePraiseText(member);
  } else if (node.is_array()) {
    for (auto& element : node) met += KeepOnePraiseText(element);
  }
  return met;
}

// Opens the scene on the level itself: no loading screen covers the first taps (the benchmark's
// data folder is fresh, as a first launch's is). Returns the object paths of the screens it shut.
void SkipLoadingScreens(ordered_json& object, std::set<std::string>& screens) {
  if (auto components = object.find("components"); components != object.end()) {
    for (auto& component : *components) {
      if (component.value("type", "") == "LaunchOnly") component["fields"]["onFirstScene"] = ordered_json::array();
      if (component.value("type", "") != "LoadingScreen") continue;
      ordered_json& fields = component["fields"];
      fields["enableOnStart"] = false;
      if (auto screen = fields.find("loadingScreenObject"); screen != fields.end() && screen->is_object())
        screens.insert(screen->value("ref", ""));
    }
  }
  if (auto children = object.find("children"); children != object.end())
    for (auto& child : *children) SkipLoadingScreens(child, screens);
}

void Deactivate(ordered_json& object, const std::string& path, const std::set<std::string>& paths) {
  if (paths.contains(path)) object["active"] = false;
  if (auto children = object.find("children"); children != object.end())
    for (auto& child : *children) {
      std::string childPath = path;  // appended, as `a + "/" + b` trips g++ 12's -Wrestrict when optimised
      childPath += '/';
      childPath += child.value("name", "");
      Deactivate(child, childPath, paths);
    }
}

// Copies the templates that `roots` name, and those that they name in turn, each once.
void CopyReferencedTemplates(const fs::path& source, const fs::path& target, std::vector<std::string> pending) {
  std::set<std::string> copied = {kLevelTemplatePath};
  while (!pending.empty()) {
    const std::string path = pending.back();
    pending.pop_back();
    if (!copied.insert(path).second) continue;
    ordered_json document = ReadJson(source / path);
    CollectTemplates(document, pending);
    if (KeepOnePraiseText(document) > 0)
      WriteJson(target / path, document);
    else
      CopyFile(source, target, path);
  }
}

}  // namespace

void WriteLevelAssets(const fs::path& source, const fs::path& target, const LevelLayout& layout) {
  fs::create_directories(target);
  CopyFile(source, target, "schema");
  CopyFile(source, target, "remote_config.json");
  WriteJson(target / "build.json", {{"scenes", ordered_json::array({kScenePath})}});

  ordered_json scene = ReadJson(source / kScenePath);
  int aimed = 0;
  for (auto& object : scene["objects"]) aimed += AimLevelSystems(object);
  if (aimed == 0) throw std::runtime_error((source / kScenePath).string() + " has no LevelSystem to build the level");
  std::set<std::string> loadingScreens;
  for (auto& object : scene["objects"]) SkipLoadingScreens(object, loadingScreens);
  for (auto& object : scene["objects"]) Deactivate(object, '/' + object.value("name", ""), loadingScreens);
  WriteJson(target / kScenePath, scene);

  // The level is written compact, since it grows with the cube count; the rest stays readable.
  const ordered_json cube = ReadJson(source / kCubeTemplatePath);
  const ordered_json level = LevelTemplate(layout);
  WriteFile(target / kLevelTemplatePath,
            [&](std::ostream& out) { WriteLevelTemplate(out, level, layout, cube.at("object")); });

  std::vector<std::string> referenced;
  CollectTemplates(scene, referenced);
  CollectTemplates(level, referenced);
  CollectTemplates(cube, referenced);  // what the level's cubes name
  CopyReferencedTemplates(source, target, std::move(referenced));
}

}  // namespace level_bench
