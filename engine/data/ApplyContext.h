#pragma once
// What a field needs while a blueprint is being built: where its references point.
#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "engine/data/OnDemandTemplate.h"

namespace engine {

class Engine;
class SceneObject;
class Component;
struct Blueprint;

class ApplyContext {
 public:
  ApplyContext(Engine& engine, const Blueprint& blueprint, std::span<SceneObject* const> built)
      : engine_(engine), blueprint_(blueprint), built_(built) {}

  // The object a checked reference value names; nullptr for null.
  SceneObject* ResolveObject(const nlohmann::json& refValue) const;
  // The component a reference names: by its "component" member, else the first accepted one.
  Component* ResolveComponent(const nlohmann::json& refValue,
                              const std::function<bool(const Component&)>& accepts) const;
  // The blueprint a checked template value names; nullptr for null.
  const Blueprint* ResolveTemplate(const nlohmann::json& templateValue) const;
  // The same for a template loaded on first use; unset for null.
  OnDemandTemplate ResolveOnDemandTemplate(const nlohmann::json& templateValue) const;
  Engine& GetEngine() const { return engine_; }

 private:
  Engine& engine_;
  const Blueprint& blueprint_;
  std::span<SceneObject* const> built_;
};

}  // namespace engine
