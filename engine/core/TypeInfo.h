#pragma once
// Descriptions of registered component and record types: their fields in declared order and
// their public operations by name. Scene files and scene hooks reach game code only through these.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Argument.h"

namespace engine {

class Component;
class ApplyContext;
class Engine;
struct TypeInfo;

enum class FieldKind {
  Number,   // float
  Integer,  // int32_t
  Bool,
  Text,              // std::string (also sprite and asset names)
  Vector3,           // [x, y, z]
  Color,             // [r, g, b] or [r, g, b, a]
  Enum,              // name or integer value
  ObjectRef,         // Ref<SceneObject>
  TransformRef,      // Ref<Transform>
  ComponentRef,      // Ref<T> for a component type T
  Template,          // engine::Template
  OnDemandTemplate,  // engine::OnDemandTemplate
  SceneHook,         // engine::SceneHook
  Array,             // std::vector of an element shape
  Record,            // a plain registered record
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
};

// What a field holds, in enough detail to check a JSON value before anything is built.
struct FieldShape {
  static FieldShape Of(FieldKind kind) {
    FieldShape shape;
    shape.kind = kind;
    return shape;
  }
  FieldKind kind = FieldKind::Number;
  const EnumInfo* enumInfo = nullptr;             // Enum
  const TypeInfo* record = nullptr;               // Record
  std::string componentName;                      // ComponentRef: what the messages call it
  std::function<bool(const Component&)> accepts;  // ComponentRef: is this component a T?
  std::shared_ptr<const FieldShape> element;      // Array
};

struct FieldInfo {
  std::string name;
  FieldShape shape;
  bool required = false;  // a file must set it, and not to null
  // Sets the field of `instance` (the T or record R itself) from an already checked value.
  std::function<void(void* instance, const nlohmann::json& value, ApplyContext& context)> apply;
  // The field of `instance` as a scene file writes it; references by absolute path.
  std::function<nlohmann::json(const void* instance)> save;
  bool nonEmpty = false;  // required, and an array a file must give at least one entry
};

struct OperationInfo {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  std::function<void(void* instance, const Argument& argument)> call;
};

struct TypeInfo {
  TypeInfo();
  ~TypeInfo();
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  std::string name;
  bool isRecord = false;
  std::function<std::unique_ptr<Component>()> make;  // components only
  std::function<void*(Component&)> self;             // components only: the T inside
  uint8_t frameHooks = 7;                            // components only: FrameHooks T overrides
  std::vector<FieldInfo> fields;                     // declared order
  std::vector<OperationInfo> operations;
  // Components only, optional: run before a scene holding T replaces the old scene, on a scratch
  // instance with the file's values of the fields that name no object; false refuses the load.
  std::function<bool(void* instance, Engine& engine)> beforeSceneBuild;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;
  // A default-made instance kept for checks of references before anything is built.
  const Component& Prototype() const;

 private:
  mutable std::unique_ptr<Component> prototype_;
};

}  // namespace engine
