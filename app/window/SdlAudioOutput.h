#pragma once
// The window's audio output for the engine's mixer: plays go to the speakers (AudioDevice) and,
// exactly as headless, each play is written to the trace as "sound" (by the headless output it
// wraps), so a scripted window session traces the same as `zelvorn run`.
#include <memory>
#include <set>
#include <string>

#include "app/window/AudioDevice.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"

namespace engine {
class Engine;
}

namespace zelvorn_window {

class SdlAudioOutput : public engine::AudioOutput {
 public:
  // `engine` outlives the output; the device lives as long as its last owner.
  SdlAudioOutput(engine::Engine& engine, std::shared_ptr<AudioDevice> device);

  void Start(const engine::PlayRequest& request) override;  // a clip we lack: one warning, then silence
  void Stop(uint64_t playId) override;
  bool IsPlaying(uint64_t playId) const override;
  void SetGroupGain(const std::string& group, float gain) override;

 private:
  engine::NullAudioOutput trace_;
  std::shared_ptr<AudioDevice> device_;
  std::set<std::string, std::less<>> missingClips_;  // warned about once each
};

}  // namespace zelvorn_window
