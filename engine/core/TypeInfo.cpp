/*
 * Looks up a type's fields and operations by exact name, null when there is none, and makes its
 * prototype on first use.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Component.h"

namespace engine {

// Defined here because prototype_ needs the complete Component, which the header only declares.
TypeInfo::TypeInfo() = default;
TypeInfo::~TypeInfo() = default;

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const FieldInfo& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
  for (const OperationInfo& op : operations)
    if (op.name == operationName) return &op;
  return nullptr;
}

const Component& TypeInfo::Prototype() const {
  if (!prototype_) prototype_ = make();
  return *prototype_;
}

}  // namespace engine
