/*
 * Tries out, on throwaway components, the loading that some types do while their scene is created,
 * so that a refusal is known before any live object is touched. Types without a beforeSceneBuild
 * function are skipped.
 */
#include "engine/data/ScenePreflight.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/ApplyContext.h"
#include "engine/data/Blueprint.h"

namespace engine {

namespace {

// References and hooks point at built objects, which a scratch instance does not have.
bool NamesObjects(const FieldShape& shape) {
  // Arrays and records are searched to any depth. One naming field inside a record marks the whole
  // record, so its plain values are left out too.
  switch (shape.kind) {
    case FieldKind::ObjectRef:
    case FieldKind::TransformRef:
    case FieldKind::ComponentRef:
    case FieldKind::SceneHook:
      return true;
    case FieldKind::Array:
      return NamesObjects(*shape.element);
    case FieldKind::Record:
      for (const FieldInfo& field : shape.record->fields)
        if (NamesObjects(field.shape)) return true;
      return false;
    default:
      return false;
  }
}

}  // namespace

bool PrepareSceneBuild(Engine& engine, const Blueprint& scene) {
  // The list of built objects is empty, which is why fields that name objects must not be applied
  // with this context.
  ApplyContext context(engine, scene, {});
  for (const NodeBlueprint& node : scene.nodes)
    for (const ComponentBlueprint& component : node.components) {
      const TypeInfo& type = *component.type;
      if (!type.beforeSceneBuild) continue;
      // Never attached to an object, and destroyed at the end of this pass.
      const std::unique_ptr<Component> scratch = type.make();
      void* self = type.self(*scratch);
      for (const auto& [field, value] : component.fields)
        if (!NamesObjects(field->shape)) field->apply(self, *value, context);
      if (!type.beforeSceneBuild(self, engine)) return false;
    }
  return true;
}

}  // namespace engine
