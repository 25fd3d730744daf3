/*
 * Forwards the engine's sound calls to the mixer inside a shared AudioDevice, reached through
 * WithMixer. Starts and stops go to the trace output first.
 */
#include "app/window/SdlAudioOutput.h"

#include "app/window/WindowLog.h"

namespace zelvorn_window {

SdlAudioOutput::SdlAudioOutput(engine::Engine& engine, std::shared_ptr<AudioDevice> device)
    : trace_(engine), device_(std::move(device)) {}

void SdlAudioOutput::Start(const engine::PlayRequest& request) {
  trace_.Start(request);
  // The request reaches the mixer even when its clip is missing; the lambda's result only decides
  // on the warning.
  const bool known = device_->WithMixer([&](VoiceMixer& mixer) {
    mixer.Start(request);
    return mixer.HasClip(request.clip);
  });
  if (!known && missingClips_.insert(request.clip).second)
    WindowWarning("no sound \"" + request.clip + "\" to play for " + request.sourcePath);
}

void SdlAudioOutput::Stop(uint64_t playId) {
  trace_.Stop(playId);
  device_->WithMixer([&](VoiceMixer& mixer) { mixer.Stop(playId); });
}

bool SdlAudioOutput::IsPlaying(uint64_t playId) const {
  // The device's mixer answers here, not the trace output.
  return device_->WithMixer([&](VoiceMixer& mixer) { return mixer.IsPlaying(playId); });
}

void SdlAudioOutput::SetGroupGain(const std::string& group, float gain) {
  device_->WithMixer([&](VoiceMixer& mixer) { mixer.SetGroupGain(group, gain); });
}

}  // namespace zelvorn_window
