#pragma once
// An audio source: plays one clip through a mixer group, always from the clip's start.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeRegistration;

class AudioSource : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<AudioSource> type);

  std::string clip;           // the sound's asset name, e.g. "paste"; empty: nothing to play
  std::string group = "SFX";  // mixer group it plays through
  bool loop = false;          // true: plays until stopped
  bool playOnEnable = false;  // plays each time the component becomes active and enabled
  float volume = 1.0f;        // 0..1 (clamped when played), before the group's gain

  // Plays the clip from its start; a play still sounding is stopped first. Refused with a
  // warning when the component is disabled, its object inactive, or the clip empty.
  void Play();
  // Stops the current play, if any.
  void Stop();
  // The last play is still sounding (headless, only loops do: see NullAudioOutput).
  bool IsPlaying() const;

  void OnEnabled() override;
  void OnDisabled() override;  // stops what plays: a disabled source is silent

 private:
  uint64_t playId_ = 0;  // 0: nothing played since the last Stop
};

}  // namespace engine
