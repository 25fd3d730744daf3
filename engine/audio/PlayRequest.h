#pragma once
// One sound to start, as an audio source hands it to the audio output.
#include <cstdint>
#include <string>

namespace engine {

struct PlayRequest {
  std::string sourcePath;  // path of the scene object that plays it, e.g. "/Level/Main Cube"
  std::string clip;        // the sound's asset name, e.g. "paste"
  std::string group;       // mixer group it plays through, e.g. "SFX"
  bool loop = false;       // true: plays until stopped
  float volume = 1.0f;     // 0..1, before the group's gain
  uint64_t playId = 0;     // names this play in Stop/IsPlaying; unique for the mixer's life, never 0
};

}  // namespace engine
