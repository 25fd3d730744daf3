/*
 * Keeps a tree of volume groups and turns their decibels into linear gains for the audio output. A
 * parameter name leads to a group, whose own volume and duck are stored apart; setting a volume or
 * changing a duck resends the gain of every group. Plays go straight to the output, numbered on
 * the way.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/audio/Decibels.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

// The output must exist before the body runs, because AddGroup sends it a gain at once. Master
// comes first because a parent must already be there.
AudioMixer::AudioMixer(Engine& engine) : engine_(engine), output_(std::make_unique<NullAudioOutput>(engine)) {
  AddGroup("Master", "");
  AddGroup("SFX", "Master");
  AddGroup("Music", "Master");
  ExposeParameter("sfx_volume", "SFX");
  ExposeParameter("music_volume", "Music");
}

AudioMixer::~AudioMixer() = default;

void AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
  if (groups_.contains(name) || (!parent.empty() && !groups_.contains(parent))) {
    LogError("mixer group \"" + name + "\" refused: the name is taken or the parent \"" + parent + "\" is unknown");
    return;
  }
  // Parents exist before their children, so the tree can have no cycle.
  groups_.emplace(name, Group{parent});
  output_->SetGroupGain(name, GroupGain(name));
}

bool AudioMixer::HasGroup(std::string_view group) const { return groups_.contains(group); }

void AudioMixer::ExposeParameter(const std::string& parameter, std::string_view group) {
  if (!HasGroup(group)) {
    LogError("mixer parameter \"" + parameter + "\" refused: no group \"" + std::string(group) + "\"");
    return;
  }
  parameters_[parameter] = std::string(group);
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
  auto it = parameters_.find(name);
  if (it == parameters_.end() || !std::isfinite(decibels)) {
    LogWarning("mixer parameter \"" + std::string(name) + "\" not set: unknown, or the value is not a number");
    return;
  }
  // This find cannot miss: ExposeParameter accepts only existing groups, and groups are never
  // removed.
  groups_.find(it->second)->second.decibels = decibels;
  if (engine_.GetTrace().Enabled())
    engine_.GetTrace().Record(engine_.GetTime().Frame(), "mixer", {{"parameter", name}, {"db", decibels}});
  SendGains();
}

bool AudioMixer::GetParameter(std::string_view name, float& out) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  out = groups_.find(it->second)->second.decibels;
  return true;
}

void AudioMixer::SetDuck(std::string_view group, float decibels) {
  auto it = groups_.find(group);
  // Repeating the current duck stops here, so it is neither traced nor sent again.
  if (it == groups_.end() || it->second.duck == decibels) return;
  it->second.duck = decibels;
  if (engine_.GetTrace().Enabled())
    engine_.GetTrace().Record(engine_.GetTime().Frame(), "mixer_duck", {{"group", group}, {"db", decibels}});
  SendGains();
}

float AudioMixer::GroupGain(std::string_view group) const {
  auto it = groups_.find(group);
  if (it == groups_.end()) return 0.0f;
  float gain = 1.0f;
  // Climbs until a parent name finds no group, as the "" of Master does. With SFX at -14 dB ducked
  // by 6 and Master at -20, the factors are 0.1 and 0.1, so SFX gets 0.01. The silence limit
  // applies to each group's own level, not to the total.
  for (; it != groups_.end(); it = groups_.find(it->second.parent))
    gain *= DecibelsToGain(it->second.decibels - it->second.duck);
  return gain;
}

uint64_t AudioMixer::Start(PlayRequest request) {
  // Replaces any id the caller set; counting from 1 keeps 0 free for "no play".
  request.playId = nextPlayId_++;
  output_->Start(request);
  return request.playId;
}

void AudioMixer::SetOutput(std::unique_ptr<AudioOutput> output) {
  output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>(engine_);
  SendGains();
}

void AudioMixer::SendGains() {
  // The tree is small; sending every group keeps children of a changed group right for free.
  for (const auto& [name, group] : groups_) output_->SetGroupGain(name, GroupGain(name));
}

}  // namespace engine
