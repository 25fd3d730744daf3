#pragma once
// The speakers: SDL's default audio output device, fed by a VoiceMixer of the synthesised clips
// on SDL's audio thread. Every use of the mixer from the main thread holds the device's lock.
#include <SDL.h>

#include <memory>

#include "app/window/VoiceMixer.h"

namespace zelvorn_window {

class AudioDevice {
 public:
  static constexpr int kSampleRate = 48000;  // Hz; SDL converts when the device wants another

  // The open, playing device; nullptr after one information line when there is none to play on
  // (no audio driver or device, or SDL's "dummy" driver).
  static std::shared_ptr<AudioDevice> Open();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Runs `use(mixer)` with the audio thread held off; returns what it returns.
  template <class Use>
  auto WithMixer(Use&& use) {
    struct Hold {
      SDL_AudioDeviceID id;
      ~Hold() { SDL_UnlockAudioDevice(id); }
    };
    SDL_LockAudioDevice(id_);
    Hold hold{id_};
    return use(mixer_);
  }

 private:
  AudioDevice();
  static void Fill(void* device, Uint8* stream, int bytes);  // SDL's audio thread

  SDL_AudioDeviceID id_ = 0;
  VoiceMixer mixer_;
};

}  // namespace zelvorn_window
