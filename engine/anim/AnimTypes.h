#pragma once
// Makes the animation components reachable from scene data.
namespace engine {

// Registers AnimationFlag and AnimationController; safe to call any number of times.
void RegisterAnimTypes();

}  // namespace engine
