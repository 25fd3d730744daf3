/*
 * Loads scene and template files once each and hands out pointers to the cached blueprints, which
 * this library owns. Template and Scene go through LoadLogged, which turns the errors thrown by
 * Load into a log line and a null result; Load calls itself through the loader callback for the
 * templates a file names. The build list is read separately, on the first question about an index.
 */
#include "engine/data/AssetLibrary.h"

#include <algorithm>
#include <mutex>

#include "engine/data/BlueprintLoader.h"
#include "engine/data/BuildList.h"
#include "engine/data/JsonSchema.h"
#include "engine/platform/Log.h"
#include "engine/storage/TextFile.h"

namespace engine {

AssetLibrary::AssetLibrary(std::filesystem::path root, std::filesystem::path schemaFile)
    : root_(std::move(root)), schemaFile_(std::move(schemaFile)) {}

AssetLibrary::~AssetLibrary() = default;

namespace {

// Compiled once per process: every engine of a test run or benchmark checks against the same files.
const JsonSchema& CompiledSchema(const std::filesystem::path& file) {
  // The lock covers compiling as well, so two threads cannot compile the same file at once. The
  // reference stays good after the lock is released, because map entries do not move and none is
  // removed.
  static std::mutex mutex;
  static std::map<std::string, JsonSchema> compiled;
  std::lock_guard lock(mutex);
  auto it = compiled.find(file.string());
  if (it == compiled.end()) it = compiled.emplace(file.string(), JsonSchema::FromFile(file)).first;
  return it->second;
}

}  // namespace

const JsonSchema& AssetLibrary::Schema() {
  if (!schema_) schema_ = std::make_unique<JsonSchema>(CompiledSchema(schemaFile_));
  return *schema_;
}

const Blueprint* AssetLibrary::Load(const std::filesystem::path& path) {
  // Normalised so that different spellings share an entry: "a/../b.json" and "b.json" are both
  // kept as "b.json".
  const std::string key = path.lexically_normal().generic_string();
  if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
  // Holds the chain of files now being loaded. If A names B and B names A, the second request for
  // A finds it here instead of recursing without end.
  if (std::find(loading_.begin(), loading_.end(), key) != loading_.end())
    throw DataError(key, "", "the template contains itself");
  loading_.push_back(key);
  try {
    auto blueprint = LoadBlueprint(root_, key, Schema(), [this](const std::filesystem::path& p) { return Load(p); });
    loading_.pop_back();
    return cache_.emplace(key, std::move(blueprint)).first->second.get();
  } catch (...) {
    // Without this a refused file would stay in the chain, and the next try would report a cycle.
    // Failures are not cached, so that try reads the file again.
    loading_.pop_back();
    throw;
  }
}

const Blueprint* AssetLibrary::LoadLogged(const std::filesystem::path& path, bool wantScene) {
  try {
    const Blueprint* blueprint = Load(path);
    // Thrown inside the try so that a file of the wrong type is logged and kept in lastError_ like
    // other refusals; its blueprint stays cached.
    if (blueprint->isScene != wantScene)
      throw DataError(path.generic_string(), "/type", wantScene ? "expected a scene file" : "expected a template file");
    return blueprint;
  } catch (const DataError& e) {
    lastError_ = e;
    LogError(e.what());
  } catch (const std::exception& e) {  // the schema itself could not be read
    lastError_ = DataError(path.generic_string(), "", e.what());
    LogError(lastError_->what());
  }
  return nullptr;
}

const Blueprint* AssetLibrary::Adopt(const std::string& name, const std::function<nlohmann::json()>& makeDocument) {
  // Shares the cache with files but uses the name as given, so Load finds the entry only if the
  // name is already in normal form.
  if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
  auto blueprint =
      LoadBlueprintFromJson(makeDocument(), name, Schema(), [this](const std::filesystem::path& p) { return Load(p); });
  return cache_.emplace(name, std::move(blueprint)).first->second.get();
}

const Blueprint* AssetLibrary::Template(const std::filesystem::path& path) { return LoadLogged(path, false); }

const Blueprint* AssetLibrary::Scene(const std::filesystem::path& path) { return LoadLogged(path, true); }

void AssetLibrary::ReadBuildList() {
  // Set before anything can fail: a missing or refused list then counts as read and empty, and is
  // not tried again at each question.
  buildList_.emplace();
  const std::filesystem::path file = BuildListPath();
  if (!std::filesystem::exists(file)) return;
  try {
    std::string error;
    const std::optional<std::string> text = ReadTextFile(file, &error);
    if (!text) throw DataError(file.string(), "", error);
    *buildList_ = ParseBuildList(*text, file.string(), CompiledSchema(BuildSchemaPath()));
  } catch (const DataError& e) {
    buildListRefused_ = true;
    LogError(e.what());
  } catch (const std::exception& e) {  // the schema itself could not be read
    buildListRefused_ = true;
    LogError(file.string() + ": " + e.what());
  }
}

const std::filesystem::path* AssetLibrary::ScenePath(int buildIndex) {
  if (!buildList_) ReadBuildList();
  // The negative test comes first, since -1 cast to size_t would be a huge number.
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= buildList_->size()) return nullptr;
  return &(*buildList_)[static_cast<size_t>(buildIndex)];
}

int AssetLibrary::BuildIndexOf(const std::filesystem::path& path) {
  if (!buildList_) ReadBuildList();
  const auto wanted = path.lexically_normal();
  for (size_t i = 0; i < buildList_->size(); ++i)
    if ((*buildList_)[i] == wanted) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
