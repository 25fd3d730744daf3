#pragma once
// An audio output that writes down everything the mixer tells it, one line a call.
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace audio_test {

class RecordingOutput : public engine::AudioOutput {
 public:
  // `calls` belongs to the test and must outlive the output (the mixer owns the output).
  explicit RecordingOutput(std::vector<std::string>& calls) : calls_(calls) {}

  void Start(const engine::PlayRequest& r) override {
    playing_.insert(r.playId);
    std::ostringstream line;
    line << "start " << r.sourcePath << " " << r.clip << " " << r.group << " loop=" << r.loop << " volume=" << r.volume
         << " id=" << r.playId;
    calls_.push_back(line.str());
  }
  void Stop(uint64_t playId) override {
    playing_.erase(playId);
    calls_.push_back("stop " + std::to_string(playId));
  }
  bool IsPlaying(uint64_t playId) const override { return playing_.contains(playId); }
  void SetGroupGain(const std::string& group, float gain) override {
    std::ostringstream line;
    line << "gain " << group << " " << gain;
    calls_.push_back(line.str());
  }

 private:
  std::vector<std::string>& calls_;
  std::set<uint64_t> playing_;  // every play sounds until stopped
};

}  // namespace audio_test
