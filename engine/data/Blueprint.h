#pragma once
// A checked scene or template file, ready to be built any number of times.
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TypeInfo;
struct FieldInfo;

struct ComponentBlueprint {
  const TypeInfo* type = nullptr;
  // Fields set by the file, in file order; the values point into Blueprint::values.
  std::vector<std::pair<const FieldInfo*, const nlohmann::json*>> fields;
};

struct NodeBlueprint {
  std::string name;
  std::string tag;
  int layer = 0;
  bool active = true;
  bool survivesSceneLoads = false;
  Vec3 position{0.0f};
  Quat rotation = IdentityRotation();
  Vec3 scale{1.0f};
  int parent = -1;  // index into Blueprint::nodes; -1 for a root
  std::vector<ComponentBlueprint> components;
};

// Where a reference value of the file points.
struct RefTarget {
  int node = -1;             // inside the file; -1 when absolute
  std::string absolutePath;  // "/Root/Child", resolved in the scene when built
  std::string pointer;       // where the reference stands in the file, for messages
};

struct Blueprint {
  std::filesystem::path file;  // asset-relative, as named in messages
  bool isScene = false;
  std::string name;  // scene name; the root's name for templates
  // The file's field values: all that building needs of the parsed file, which is dropped after
  // loading (a level's thousands of names and placements would cost many times more). Fields
  // that set the same value share its entry, unless refs or templates point into it. A deque,
  // so that growing it keeps every value where the fields, refs and templates point.
  std::deque<nlohmann::json> values;
  std::vector<NodeBlueprint> nodes;  // tree order: each parent before its children
  std::vector<int> roots;
  std::unordered_map<const nlohmann::json*, RefTarget> refs;
  std::unordered_map<const nlohmann::json*, const Blueprint*> templates;
  // Templates loaded on first use: the JSON pointer where each stands, for that load's messages.
  std::unordered_map<const nlohmann::json*, std::string> onDemandTemplates;
  std::vector<const RefTarget*> absoluteRefs;  // checked against the scene before building
};

}  // namespace engine
