// Every field of every registered type, set from a scene file and written back: a registration
// that names the wrong member, drops a field or changes a value on the way in shows here by its
// type and field name.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/BlueprintLoader.h"
#include "engine/data/JsonSchema.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneLoader.h"

namespace {

using engine::FieldKind;
using engine::FieldShape;
using engine::TypeInfo;
using nlohmann::json;

constexpr const char* kHolders = "/Fields/";

// A value for each field shape, different from field to field, in the form a scene file writes
// it; references point at the holder objects, each named after the one component it carries.
class ValueMaker {
 public:
  ValueMaker() {
    engine::TypeRegistry().ForEachType([this](const TypeInfo& type) {
      if (!type.isRecord) components_.push_back(&type);
    });
  }
  const std::vector<const TypeInfo*>& Components() const { return components_; }

  json Make(const FieldShape& shape) {
    const int n = ++count_;
    switch (shape.kind) {
      case FieldKind::Number:
        return n + 0.25;
      case FieldKind::Integer:
        return n;
      case FieldKind::Bool:
        return n % 2 == 1;
      case FieldKind::Text:
        return "text " + std::to_string(n);
      case FieldKind::Vector3:
        return {n, n + 0.5, -n};
      case FieldKind::Color:
        return {0.25, 0.5, 0.75, (n % 4) / 4.0};
      case FieldKind::Enum:
        return shape.enumInfo->values[static_cast<size_t>(n) % shape.enumInfo->values.size()].first;
      case FieldKind::ObjectRef:
      case FieldKind::TransformRef:
        return {{"ref", kHolders + Pick(n)->name}};
      case FieldKind::ComponentRef:
        return Reference(*AcceptedBy(shape, n));
      case FieldKind::Template:
      case FieldKind::OnDemandTemplate:
        return {{"template", "templates/cube.json"}};
      case FieldKind::SceneHook:
        return Hook(n);
      case FieldKind::Array:
        return json::array({Make(*shape.element), Make(*shape.element)});
      case FieldKind::Record: {
        json record = json::object();
        for (const engine::FieldInfo& field : shape.record->fields) record[field.name] = Make(field.shape);
        return record;
      }
    }
    return nullptr;
  }

 private:
  const TypeInfo* Pick(int n) const { return components_[static_cast<size_t>(n) % components_.size()]; }
  const TypeInfo* AcceptedBy(const FieldShape& shape, int n) const {
    for (size_t i = 0; i < components_.size(); ++i)
      if (const TypeInfo* type = Pick(n + static_cast<int>(i)); shape.accepts(type->Prototype())) return type;
    ADD_FAILURE() << "no registered component is a " << shape.componentName;
    return components_.front();
  }
  static json Reference(const TypeInfo& type) { return {{"ref", kHolders + type.name}, {"component", type.name}}; }
  static json Argument(engine::ArgumentKind kind, int n) {
    switch (kind) {
      case engine::ArgumentKind::None:
        return nullptr;
      case engine::ArgumentKind::Bool:
        return true;
      case engine::ArgumentKind::Int:
        return n;
      case engine::ArgumentKind::Float:
        return n + 0.5;
      case engine::ArgumentKind::Text:
        return "argument " + std::to_string(n);
    }
    return nullptr;
  }
  // One binding of each kind of target: the first of a type, a component, the object itself.
  json Hook(int n) {
    const TypeInfo* type = Pick(n);
    for (int i = 1; type->operations.empty(); ++i) type = Pick(n + i);
    const engine::OperationInfo& operation = type->operations[static_cast<size_t>(n) % type->operations.size()];
    json hook = json::array();
    for (json target : {json{{"first", type->name}}, Reference(*type)}) {
      json binding = {{"target", target}, {"operation", operation.name}};
      if (operation.argument != engine::ArgumentKind::None) binding["argument"] = Argument(operation.argument, n);
      hook.push_back(binding);
    }
    hook.push_back({{"target", {{"ref", kHolders + type->name}}}, {"operation", "SetActive"}, {"argument", true}});
    return hook;
  }

  std::vector<const TypeInfo*> components_;
  int count_ = 0;
};

TEST(RegisteredFields, EveryFieldWritesBackWhatTheSceneFileSet) {
  zelvorn_app::RegisterAllTypes();
  engine::Engine engine;
  ValueMaker maker;
  std::map<std::string, json> written;
  json holders = json::array();
  for (const TypeInfo* type : maker.Components()) {
    json fields = json::object();
    for (const engine::FieldInfo& field : type->fields) fields[field.name] = maker.Make(field.shape);
    written[type->name] = fields;
    holders.push_back(
        {{"name", type->name}, {"components", json::array({{{"type", type->name}, {"fields", fields}}})}});
  }
  // Under an inactive root, so no hook runs: only what the fields took in is compared.
  const json scene = {{"type", "scene"},
                      {"name", "Fields"},
                      {"objects", json::array({{{"name", "Fields"}, {"active", false}, {"children", holders}}})}};
  const auto schema = engine::JsonSchema::FromFile(ZELVORN_SOURCE_DIR "/assets/schema/scene.schema.json");
  const auto blueprint = engine::LoadBlueprintFromJson(
      scene, "scenes/fields.json", schema,
      [&](const std::filesystem::path& file) { return engine::Assets(engine).Load(file); });
  ASSERT_TRUE(engine::BuildScene(engine, *blueprint));

  for (const TypeInfo* type : maker.Components()) {
    engine::Component* component = engine.Find(kHolders + type->name)->GetComponent(type->name);
    ASSERT_NE(component, nullptr) << type->name;
    for (const engine::FieldInfo& field : type->fields)
      EXPECT_EQ(field.save(type->self(*component)), written[type->name][field.name]) << type->name << "." << field.name;
  }
}

}  // namespace
