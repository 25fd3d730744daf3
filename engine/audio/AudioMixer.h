#pragma once
// The audio mixer: named groups in a tree, each with a volume in decibels, reachable through
// exposed parameters by name; and the owner of the audio output that sounds go to.
//
// Made with the groups "Master", "SFX" and "Music" (the last two under "Master") and the
// parameters "sfx_volume" (SFX) and "music_volume" (Music), all at 0 dB. Every SetParameter is
// written to the trace as "mixer" {"parameter", "db"}.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioOutput.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

class AudioMixer : public EngineSystem {
 public:
  explicit AudioMixer(Engine& engine);  // starts with a NullAudioOutput
  ~AudioMixer() override;

  // A new group at 0 dB, under `parent` ("" for a top group). A name already taken or a parent
  // that does not exist is refused with a logged error.
  void AddGroup(const std::string& name, const std::string& parent);
  bool HasGroup(std::string_view group) const;
  // Lets `parameter` set the volume of `group` (one group per parameter; exposing a name again
  // moves it). An unknown group is refused with a logged error.
  void ExposeParameter(const std::string& parameter, std::string_view group);

  // Sets the volume behind an exposed parameter, in dB (kSilenceDecibels or less: silent).
  // An unknown parameter or a value that is not finite is logged as a warning and ignored.
  void SetParameter(std::string_view name, float decibels);
  // The parameter's volume in dB; false (and `out` untouched) when it is not exposed.
  bool GetParameter(std::string_view name, float& out) const;
  // Lowers `group` by `decibels` below its own volume (0: not ducked), apart from its parameter,
  // so that what the player set comes back when the duck ends. Written to the trace as
  // "mixer_duck" {"group", "db"} when it changes; an unknown group is ignored.
  void SetDuck(std::string_view group, float decibels);
  // Linear gain of a group with every parent's and every duck included; 0 for an unknown group.
  float GroupGain(std::string_view group) const;

  // Starts a play through the output and returns its id (request.playId is filled in).
  uint64_t Start(PlayRequest request);
  void Stop(uint64_t playId) { output_->Stop(playId); }
  bool IsPlaying(uint64_t playId) const { return output_->IsPlaying(playId); }

  // Replaces the output (plays of the old one end with it) and tells the new one every gain;
  // nullptr puts back a NullAudioOutput.
  void SetOutput(std::unique_ptr<AudioOutput> output);

 private:
  struct Group {
    std::string parent;  // "" for a top group
    float decibels = 0.0f;
    float duck = 0.0f;  // dB below `decibels`
  };
  void SendGains();

  Engine& engine_;
  std::map<std::string, Group, std::less<>> groups_;
  std::map<std::string, std::string, std::less<>> parameters_;  // parameter -> group
  std::unique_ptr<AudioOutput> output_;
  uint64_t nextPlayId_ = 1;
};

}  // namespace engine
