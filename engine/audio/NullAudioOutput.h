#pragma once
// The headless audio output: plays nothing and writes each play to the trace as
// "sound" {"object", "clip", "group"}. Clips have no length here, so a one-shot is over at once
// and a loop sounds until it is stopped.
#include <set>

#include "engine/audio/AudioOutput.h"

namespace engine {

class Engine;

class NullAudioOutput : public AudioOutput {
 public:
  explicit NullAudioOutput(Engine& engine) : engine_(engine) {}  // `engine` outlives the output

  void Start(const PlayRequest& request) override;
  void Stop(uint64_t playId) override { loops_.erase(playId); }
  bool IsPlaying(uint64_t playId) const override { return loops_.contains(playId); }
  void SetGroupGain(const std::string& /*group*/, float /*gain*/) override {}

 private:
  Engine& engine_;
  std::set<uint64_t> loops_;  // loops started and not yet stopped
};

}  // namespace engine
