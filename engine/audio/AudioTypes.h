#pragma once
// Makes the audio components reachable from scene data.
namespace engine {

// Registers AudioSource (fields clip, group, loop, playOnEnable, volume; operations Play, Stop);
// safe to call any number of times.
void RegisterAudioTypes();

}  // namespace engine
