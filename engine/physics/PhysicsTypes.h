#pragma once
// Registers the physics components and their fields; safe to call any number of times.
namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
