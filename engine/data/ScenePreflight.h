#pragma once
// Before a scene load replaces the old scene: components that build templates while the scene
// is created load them first, so that a refused one refuses the whole load and the old scene
// stays, as it does for a refused scene file.
namespace engine {

class Engine;
struct Blueprint;

// Runs the preflight of every component type of the scene that registered one (BeforeSceneBuild)
// on a scratch instance holding the file's values of the fields that name no object. False when
// one refuses, after its error lines.
bool PrepareSceneBuild(Engine& engine, const Blueprint& scene);

}  // namespace engine
