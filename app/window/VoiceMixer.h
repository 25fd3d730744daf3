#pragma once
// The sounds that are playing, mixed into a stereo stream: each play's clip at its volume times
// its mixer group's gain (0 for a group never given a gain), one-shots dropped when their clip
// ends, loops wrapping until stopped. Not thread-safe: the audio device holds its lock around
// every call.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/window/ClipTable.h"
#include "engine/audio/PlayRequest.h"

namespace zelvorn_window {

class VoiceMixer {
 public:
  explicit VoiceMixer(ClipTable clips) : clips_(std::move(clips)) {}

  bool HasClip(std::string_view clip) const { return clips_.contains(clip); }
  // Starts a play. A clip the table lacks is silent: a loop of it still counts as playing until
  // stopped, a one-shot of it is over at once.
  void Start(const engine::PlayRequest& request);
  void Stop(uint64_t playId);
  bool IsPlaying(uint64_t playId) const;
  // Linear gain of a mixer group (parents included), 0..; applies to its plays from the next mix.
  void SetGroupGain(const std::string& group, float gain);
  // Peak of the mix after the limiter: a few sounds at once never reach full scale (-1 dBFS).
  static constexpr float kCeiling = 0.891f;
  // Share of the way back to full gain the limiter goes each frame once the peak has passed
  // (about 50 ms at 48 kHz), so a loud moment does not duck what follows.
  static constexpr float kRelease = 1.0f / 2400.0f;

  // Adds every play into `stereo` (interleaved left, right; its size / 2 frames), moves them on,
  // then limits the mix to kCeiling: the gain drops at once to hold a peak and comes back smoothly.
  void MixInto(std::span<float> stereo);

 private:
  struct Voice {
    uint64_t playId = 0;
    ClipSamples clip;  // null: a clip the table lacks
    std::string group;
    bool loop = false;
    float volume = 1.0f;
    size_t position = 0;  // next sample
  };
  float GainOf(const std::string& group) const;

  ClipTable clips_;
  std::vector<Voice> voices_;
  std::map<std::string, float, std::less<>> groupGains_;
  float limiterGain_ = 1.0f;  // carried from one mix to the next
};

}  // namespace zelvorn_window
