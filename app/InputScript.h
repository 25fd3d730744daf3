#pragma once
// Timed inputs for a run, one a line: "<time> tap [x y]", "<time> key <name>",
// "<time> click <object path>", "<time> focus lost|gained", "<time> quit",
// "<time> ad close|watch" (the viewer closes every ad at once from then on, or watches it to its end),
// "<time> ad dismiss|click" (the player closes the full-screen ad on screen, or taps the ad).
// A time is seconds of run time (unscaled), or "@N" for the start of frame N (the first frame is 1);
// a script gives its times one way or the other, in order. "key space" taps at the centre, as the
// space bar does in the window. Two lines without a time set the session: "seed <integer>" and
// "dt <seconds per frame>" (a recording starts with them, so that it replays as it was played).
// "file <name> <base64>" holds a file of the data folder as it was when a recording started; a
// replay starts from those files. "#" starts a comment.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zelvorn_app {

struct ScriptEvent {
  enum class Kind { Tap, Key, Click, Focus, Quit, Ad };
  double time = 0.0;             // seconds of run time, when `frame` is not set
  std::optional<int64_t> frame;  // "@N": the frame (1-based) at whose start the event comes
  Kind kind = Kind::Tap;
  std::string text;                // key name, object path, or the word after "ad"
  engine::Vec2 point{0.5f, 0.5f};  // tap: normalised screen point, default the centre
  bool focused = true;             // focus: gained (true) or lost (false)
};

struct DataFile {
  std::string name;   // a plain file name, no folder
  std::string bytes;  // its whole content
};

// The frame times a session takes, in seconds: shorter ones make a short run endless (a second at
// 1e-300 s a frame is never over), longer ones step the game past what a frame can show.
inline constexpr double kShortestFrameTime = 1e-4;
inline constexpr double kLongestFrameTime = 1.0;

struct InputScript {
  std::optional<uint64_t> seed;      // "seed" line
  std::optional<double> frameTime;   // "dt" line, seconds per frame, within kShortestFrameTime..kLongestFrameTime
  std::vector<DataFile> dataFolder;  // "file" lines; empty when the script carries no data folder
  std::vector<ScriptEvent> events;   // in time order
};

// A malformed line: the message names the file and the line number.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

InputScript ParseInputScript(const std::string& text, const std::string& nameForMessages);
// Also a ScriptError when the file cannot be read, naming it.
InputScript ReadInputScript(const std::filesystem::path& file);

}  // namespace zelvorn_app
