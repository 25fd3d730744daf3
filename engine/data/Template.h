#pragma once
// An object template field: a stored blueprint of scene objects, loaded from its file.
#include <string>

namespace engine {

struct Blueprint;

class Template {
 public:
  Template() = default;
  explicit Template(const Blueprint* blueprint) : blueprint_(blueprint) {}
  bool IsSet() const { return blueprint_ != nullptr; }
  explicit operator bool() const { return IsSet(); }
  // Owned by the engine's asset library; valid for the engine's life.
  const Blueprint* Get() const { return blueprint_; }

 private:
  const Blueprint* blueprint_ = nullptr;
};

}  // namespace engine
