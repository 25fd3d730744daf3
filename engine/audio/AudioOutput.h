#pragma once
// Where sounds end up: the speakers in the window, nothing but a trace line headless. The mixer
// owns the one output and hands it every play and every change of a group's gain.
#include <cstdint>
#include <string>

#include "engine/audio/PlayRequest.h"

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts a play; the request is only valid during the call.
  virtual void Start(const PlayRequest& request) = 0;
  // Stops a play; an unknown or finished id is ignored.
  virtual void Stop(uint64_t playId) = 0;
  // Whether the play is still sounding (a one-shot until its clip ends, a loop until stopped).
  virtual bool IsPlaying(uint64_t playId) const = 0;
  // The linear gain (0: silent, 1: unchanged) of a mixer group, its parents included. Sent for
  // every group when the output is installed and after every change of a mixer parameter.
  virtual void SetGroupGain(const std::string& group, float gain) = 0;
};

}  // namespace engine
