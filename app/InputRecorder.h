#pragma once
// Writes what a session was given, frame by frame, as an input script that replays it:
// `zelvorn run --script FILE` plays the same frames with the same inputs and writes the same
// trace. The file starts with the session's seed and frame time; every input carries the frame it
// was handed to ("@N"), so the replay does not depend on how seconds round to frames.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AdTouch.h"
#include "app/InputScript.h"
#include "engine/core/FrameInput.h"

namespace zelvorn_app {

class InputRecorder {
 public:
  // Creates (or empties) `file` and writes the head, or nullptr with `error` naming the file.
  // `frameTime` is the fixed seconds per frame the session runs at; `dataFolder` the files the
  // session starts from, so that the replay starts from them too.
  static std::unique_ptr<InputRecorder> Create(const std::filesystem::path& file, uint64_t seed, double frameTime,
                                               const std::vector<DataFile>& dataFolder, std::string& error);

  // The inputs of frame `frame` (1-based, rising), as the engine takes them; an empty one
  // writes nothing. Each line reaches the file at once, so a crash keeps what came before it.
  void Record(int64_t frame, const engine::FrameInput& input);
  // The player's touch on the ad on screen, given before frame `frame` ran.
  void RecordAd(int64_t frame, AdTouch touch);
  // The session ended before frame `frame` ran: the replay stops there too.
  void Quit(int64_t frame);

 private:
  explicit InputRecorder(std::ofstream out) : out_(std::move(out)) {}
  void Line(int64_t frame, const std::string& input);

  std::ofstream out_;
};

}  // namespace zelvorn_app
