#pragma once
// Timed inputs for a run, one a line: "<seconds> tap [x y]", "<seconds> key <name>",
// "<seconds> click <object path>", "<seconds> focus lost|gained", "<seconds> quit",
// "<seconds> ad close|watch" (the viewer closes every ad at once from then on, or watches it to its end).
// "#" starts a comment. Times are seconds of run time (unscaled), in order.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zelvorn_app {

struct ScriptEvent {
  enum class Kind { Tap, Key, Click, Focus, Quit, Ad };
  double time = 0.0;
  Kind kind = Kind::Tap;
  std::string text;                // key name, object path, or the viewer's "close" or "watch"
  engine::Vec2 point{0.5f, 0.5f};  // tap: normalised screen point, default the centre
  bool focused = true;             // focus: gained (true) or lost (false)
};

// A malformed line: the message names the file and the line number.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<ScriptEvent> ParseInputScript(const std::string& text, const std::string& nameForMessages);
std::vector<ScriptEvent> ReadInputScript(const std::filesystem::path& file);

}  // namespace zelvorn_app
