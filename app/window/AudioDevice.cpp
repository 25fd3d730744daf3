/*
 * Connects the clip mixer to SDL's audio output and falls back to silence when that fails. Open
 * starts the audio subsystem, opens a stereo float device and unpauses it; from then on SDL calls
 * Fill on its own thread until the destructor closes the device.
 */
#include "app/window/AudioDevice.h"

#include <cstring>
#include <span>
#include <string>

#include "app/window/QuietAlsa.h"
#include "app/window/SynthClips.h"
#include "app/window/WindowLog.h"

namespace zelvorn_window {

namespace {

void PlaySilently(const std::string& why) { WindowInfo("no audio device (" + why + "): the game plays silently"); }

}  // namespace

AudioDevice::AudioDevice() : mixer_(SynthesizeClips(kSampleRate)) {}

std::shared_ptr<AudioDevice> AudioDevice::Open() {
  QuietAlsa();  // SDL says why no device opened, in the one line below
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    PlaySilently(SDL_GetError());
    return nullptr;
  }
  if (std::strcmp(SDL_GetCurrentAudioDriver(), "dummy") == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    PlaySilently("SDL's dummy audio driver");
    return nullptr;
  }
  std::shared_ptr<AudioDevice> device(new AudioDevice());
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &AudioDevice::Fill;
  wanted.userdata = device.get();
  // With no changes allowed, SDL converts to the hardware's format itself, so Fill can count on
  // 32-bit floats.
  device->id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device->id_ == 0) {
    PlaySilently(SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(device->id_, 0);
  return device;
}

AudioDevice::~AudioDevice() {
  // An id of 0 means opening failed, and Open shuts the subsystem down itself in that case; doing
  // it here too would unbalance SDL's count.
  if (id_ == 0) return;
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Fill(void* device, Uint8* stream, int bytes) {
  std::memset(stream, 0, static_cast<size_t>(bytes));
  std::span<float> samples(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
  static_cast<AudioDevice*>(device)->mixer_.MixInto(samples);
}

}  // namespace zelvorn_window
