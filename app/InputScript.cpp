/*
 * Reads an input script into settings, data files and timed events, and throws a ScriptError at
 * the first bad line. ParseInputScript strips comments and blank lines and hands the rest to one
 * LineReader, which sorts each line by its first word. The reader carries the last time and the
 * time unit from line to line, so a script has to go through a single reader from top to bottom.
 */
#include "app/InputScript.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "app/AdTouch.h"
#include "app/Base64.h"
#include "app/GameKeys.h"

namespace zelvorn_app {

namespace {

// The whole word must be the number: "12x" leaves characters over and fails, and so does an empty
// word. from_chars reads "inf" and "nan" as floating-point values, hence the isfinite test.
template <class T>
bool ParseNumber(const std::string& word, T& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  if (ec != std::errc() || ptr != end) return false;
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

// The carriage return is trimmed as well, so a script with Windows line ends reads the same. A
// blank string returns early because substr would throw on a start of npos.
std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::string KeyNames() {
  std::string names;
  for (std::string_view key : kGameKeys) names.append(key).append(", ");
  // The space bar is added by hand, since TakeKey accepts it before asking IsGameKey.
  return names.append(kSpaceBar);
}

// Reads one script line after another into `script`, remembering what order needs.
class LineReader {
 public:
  LineReader(const std::string& name, InputScript& script) : name_(name), script_(script) {}

  // The number and the line are stored first because Fail quotes them from any of the steps below.
  // The time is checked before the input, so a line wrong in both is refused for its time, and the
  // event joins the script only when both have passed.
  void Take(int number, std::string line) {
    number_ = number;
    line_ = std::move(line);
    std::istringstream words(line_);
    std::string first, verb, rest;
    words >> first;
    if (first == "seed" || first == "dt") {
      std::getline(words, rest);
      return TakeSetting(first, Trim(rest));
    }
    if (first == "file") {
      std::string name, content, extra;
      // A third word ends up in extra, which TakeFile refuses unless it is empty.
      words >> name >> content >> extra;
      return TakeFile(name, content, extra);
    }
    words >> verb;
    std::getline(words, rest);
    ScriptEvent event;
    TakeTime(first, event);
    TakeInput(verb, Trim(rest), event);
    script_.events.push_back(std::move(event));
  }

 private:
  ScriptError Fail(const std::string& why) const {
    return ScriptError(name_ + ":" + std::to_string(number_) + ": " + why + ": \"" + line_ + "\"");
  }

  void TakeFile(const std::string& name, const std::string& content, const std::string& extra) {
    // Only a plain name: a recording from elsewhere must not write outside the replay's folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos || !extra.empty())
      throw Fail("file takes a plain file name and its content in base64");
    for (const DataFile& file : script_.dataFolder)
      if (file.name == name) throw Fail("the file " + name + " is given twice");
    std::optional<std::string> bytes = DecodeBase64(content);
    if (!bytes) throw Fail("the content of " + name + " is not base64");
    script_.dataFolder.push_back({name, std::move(*bytes)});
  }

  void TakeSetting(const std::string& name, const std::string& value) {
    if (name == "seed") {
      // Being unsigned, it makes from_chars refuse a minus sign, and a value past 64 bits fails as
      // out of range.
      uint64_t seed = 0;
      if (script_.seed) throw Fail("the seed is set twice");
      if (!ParseNumber(value, seed)) throw Fail("seed takes a whole number from 0 up");
      script_.seed = seed;
      return;
    }
    double frameTime = 0.0;
    if (script_.frameTime) throw Fail("dt is set twice");
    if (!ParseNumber(value, frameTime) || !(frameTime >= kShortestFrameTime && frameTime <= kLongestFrameTime))
      throw Fail("dt takes seconds from 0.0001 to 1");
    script_.frameTime = frameTime;
  }

  // The first timed line fixes the unit for the script, and a later line in the other unit is
  // refused. Equal times are allowed, so several inputs can share a frame: @5, @5, @7 passes,
  // while @5, @4 does not.
  void TakeTime(const std::string& word, ScriptEvent& event) {
    const bool inFrames = !word.empty() && word.front() == '@';
    if (inFrames_ && *inFrames_ != inFrames) throw Fail("a script gives all its times in seconds or all as @frames");
    inFrames_ = inFrames;
    if (inFrames) {
      int64_t frame = 0;
      if (!ParseNumber(word.substr(1), frame) || frame < 1) throw Fail("expected a frame @1, @2, ... first");
      if (frame < previousFrame_) throw Fail("times must not go back");
      event.frame = previousFrame_ = frame;
      return;
    }
    if (!ParseNumber(word, event.time) || event.time < 0) throw Fail("expected a time in seconds first");
    if (event.time < previousTime_) throw Fail("times must not go back");
    previousTime_ = event.time;
  }

  void TakeInput(const std::string& verb, const std::string& rest, ScriptEvent& event) {
    if (verb == "tap") return TakeTap(rest, event);
    if (verb == "key") return TakeKey(rest, event);
    if (verb == "click") {
      if (rest.empty() || rest.front() != '/') throw Fail("a click takes an object path such as /Canvas/Restart");
      event.kind = ScriptEvent::Kind::Click;
      event.text = rest;
    } else if (verb == "focus") {
      if (rest != "lost" && rest != "gained") throw Fail("focus takes lost or gained");
      event.kind = ScriptEvent::Kind::Focus;
      event.focused = rest == "gained";
    } else if (verb == "ad") {
      if (rest != "close" && rest != "watch" && !AdTouchNamed(rest))
        throw Fail("ad takes close, watch, dismiss or click");
      event.kind = ScriptEvent::Kind::Ad;
      event.text = rest;
    } else if (verb == "quit") {
      if (!rest.empty()) throw Fail("quit takes nothing");
      event.kind = ScriptEvent::Kind::Quit;
    } else {
      throw Fail("unknown input \"" + verb + "\" (tap, key, click, focus, ad, quit)");
    }
  }

  // Without a point the event keeps its default, the centre. A lone number fails, because the
  // missing y is an empty word that ParseNumber refuses; "0.25 0.75" is taken, and so are the
  // edges 0 and 1.
  void TakeTap(const std::string& rest, ScriptEvent& event) {
    event.kind = ScriptEvent::Kind::Tap;
    if (rest.empty()) return;
    std::istringstream xy(rest);
    std::string xs, ys, extra;
    xy >> xs >> ys >> extra;
    float x = 0, y = 0;  // read as floats, so a recorded point comes back to the bit
    if (!ParseNumber(xs, x) || !ParseNumber(ys, y) || !extra.empty() || x < 0 || x > 1 || y < 0 || y > 1)
      throw Fail("a tap takes no point, or x y between 0 and 1");
    event.point = engine::Vec2(x, y);
  }

  void TakeKey(const std::string& name, ScriptEvent& event) {
    if (name.empty() || name.find(' ') != std::string::npos) throw Fail("a key takes one key name");
    // The space bar becomes a tap event here, so whatever plays the script sees no key for it.
    // This has to come before the IsGameKey test.
    if (name == kSpaceBar) {
      event.kind = ScriptEvent::Kind::Tap;
      event.point = kSpaceBarTap;
      return;
    }
    if (!IsGameKey(name)) throw Fail("unknown key \"" + name + "\" (" + KeyNames() + ")");
    event.kind = ScriptEvent::Kind::Key;
    event.text = name;
  }

  // The name and the script are held by reference, so both must outlive the reader.
  const std::string& name_;
  InputScript& script_;
  int number_ = 0;
  std::string line_;
  std::optional<bool> inFrames_;  // set by the first timed line
  double previousTime_ = 0.0;
  // Starts at the lowest frame TakeTime accepts, so the first timed line cannot count as going
  // back.
  int64_t previousFrame_ = 1;
};

}  // namespace

InputScript ParseInputScript(const std::string& text, const std::string& name) {
  InputScript script;
  LineReader reader(name, script);
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines are counted too, so the number in a message matches the line in the
  // file.
  for (int number = 1; std::getline(lines, line); ++number) {
    // Without a "#", find gives npos and substr keeps the whole line.
    line = Trim(line.substr(0, line.find('#')));
    if (!line.empty()) reader.Take(number, line);
  }
  return script;
}

InputScript ReadInputScript(const std::filesystem::path& file) {
  std::error_code error;
  // Opening a folder as a stream can succeed on Linux and fail only on reading, so it is ruled out
  // first. The error_code form does not throw for a missing file, which the open below then
  // reports.
  if (std::filesystem::is_directory(file, error)) throw ScriptError(file.string() + ": the input script is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError(file.string() + ": cannot read the input script (" + std::strerror(errno) + ")");
  std::stringstream text;
  text << in.rdbuf();
  return ParseInputScript(text.str(), file.string());
}

}  // namespace zelvorn_app
