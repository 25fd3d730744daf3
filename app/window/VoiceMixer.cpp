/*
 * Keeps a list of voices and mixes in two passes: each voice adds its samples to the buffer, then
 * the limiter scales the finished sum. Group gains are looked up at mix time, so they may be set
 * before or after a play starts.
 */
#include "app/window/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace zelvorn_window {

void VoiceMixer::Start(const engine::PlayRequest& request) {
  const auto clip = clips_.find(request.clip);
  if (clip == clips_.end() && !request.loop) return;
  voices_.push_back(Voice{.playId = request.playId,
                          .clip = clip != clips_.end() ? clip->second : nullptr,
                          .group = request.group,
                          .loop = request.loop,
                          .volume = request.volume});
}

void VoiceMixer::Stop(uint64_t playId) {
  std::erase_if(voices_, [playId](const Voice& v) { return v.playId == playId; });
}

bool VoiceMixer::IsPlaying(uint64_t playId) const {
  return std::any_of(voices_.begin(), voices_.end(), [playId](const Voice& v) { return v.playId == playId; });
}

void VoiceMixer::SetGroupGain(const std::string& group, float gain) { groupGains_[group] = gain; }

float VoiceMixer::GainOf(const std::string& group) const {
  const auto it = groupGains_.find(group);
  return it != groupGains_.end() ? it->second : 0.0f;
}

void VoiceMixer::MixInto(std::span<float> stereo) {
  const size_t frames = stereo.size() / 2;
  for (Voice& voice : voices_) {
    // An empty looping clip would wrap to 0 and still read out of range.
    if (!voice.clip || voice.clip->empty()) continue;
    const std::vector<float>& samples = *voice.clip;
    const float gain = voice.volume * GainOf(voice.group);
    for (size_t frame = 0; frame < frames; ++frame) {
      if (voice.position >= samples.size()) {
        if (!voice.loop) break;
        voice.position = 0;
      }
      const float sample = samples[voice.position++] * gain;
      stereo[2 * frame] += sample;
      stereo[2 * frame + 1] += sample;
    }
  }
  // An empty one-shot goes here too, as 0 >= 0; a loop with no clip stays until Stop.
  std::erase_if(voices_, [](const Voice& v) { return v.clip && !v.loop && v.position >= v.clip->size(); });
  for (size_t frame = 0; frame < frames; ++frame) {
    float& left = stereo[2 * frame];
    float& right = stereo[2 * frame + 1];
    limiterGain_ += (1.0f - limiterGain_) * kRelease;
    const float peak = std::max(std::abs(left), std::abs(right)) * limiterGain_;
    // Recovery comes first, so this check has the last word: at gain 1, a peak of 1.782 halves the
    // gain and leaves at 0.891. Both channels share it, which keeps their balance.
    if (peak > kCeiling) limiterGain_ *= kCeiling / peak;
    left *= limiterGain_;
    right *= limiterGain_;
  }
}

}  // namespace zelvorn_window
