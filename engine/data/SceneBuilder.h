#pragma once
// Building blueprints into live objects: whole scenes and object templates.
#include "engine/core/Math.h"
#include "engine/data/Template.h"

namespace engine {

class Engine;
class SceneObject;
class Transform;
struct Blueprint;

// Builds every root of a scene blueprint into the engine. False (and nothing built) when an
// absolute reference of the file names nothing in the scene.
bool BuildScene(Engine& engine, const Blueprint& scene);

// A new instance of `tmpl` at a world position and rotation, as a root or under `parent`.
// The whole tree is made and every field set before any created hook runs. Returns the root, or
// nullptr (and logs an error) when the template is unset or a scene reference of it names
// nothing.
SceneObject* Instantiate(const Template& tmpl, Vec3 position, Quat rotation, Transform* parent = nullptr);
// A new instance under `parent`, keeping the template root's own local placement.
SceneObject* InstantiateUnder(const Template& tmpl, Transform& parent);

}  // namespace engine
