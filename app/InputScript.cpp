#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace zelvorn_app {

namespace {

bool ParseNumber(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

}  // namespace

std::vector<ScriptEvent> ParseInputScript(const std::string& text, const std::string& name) {
  std::vector<ScriptEvent> events;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  double previous = 0.0;
  while (std::getline(lines, line)) {
    ++number;
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    auto fail = [&](const std::string& why) -> ScriptError {
      return ScriptError(name + ":" + std::to_string(number) + ": " + why + ": \"" + line + "\"");
    };
    std::istringstream words(line);
    std::string timeWord, verb;
    words >> timeWord >> verb;
    ScriptEvent event;
    if (!ParseNumber(timeWord, event.time) || event.time < 0) throw fail("expected a time in seconds first");
    if (event.time < previous) throw fail("times must not go back");
    previous = event.time;
    std::string rest;
    std::getline(words, rest);
    rest = Trim(rest);
    if (verb == "tap") {
      event.kind = ScriptEvent::Kind::Tap;
      if (!rest.empty()) {
        std::istringstream xy(rest);
        std::string xs, ys, extra;
        xy >> xs >> ys >> extra;
        double x = 0, y = 0;
        if (!ParseNumber(xs, x) || !ParseNumber(ys, y) || !extra.empty() || x < 0 || x > 1 || y < 0 || y > 1)
          throw fail("a tap takes no point, or x y between 0 and 1");
        event.point = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
      }
    } else if (verb == "key") {
      if (rest.empty() || rest.find(' ') != std::string::npos) throw fail("a key takes one key name");
      event.kind = ScriptEvent::Kind::Key;
      event.text = rest;
    } else if (verb == "click") {
      if (rest.empty() || rest.front() != '/') throw fail("a click takes an object path such as /Canvas/Restart");
      event.kind = ScriptEvent::Kind::Click;
      event.text = rest;
    } else if (verb == "focus") {
      if (rest != "lost" && rest != "gained") throw fail("focus takes lost or gained");
      event.kind = ScriptEvent::Kind::Focus;
      event.focused = rest == "gained";
    } else if (verb == "ad") {
      if (rest != "close" && rest != "watch") throw fail("ad takes close or watch");
      event.kind = ScriptEvent::Kind::Ad;
      event.text = rest;
    } else if (verb == "quit") {
      if (!rest.empty()) throw fail("quit takes nothing");
      event.kind = ScriptEvent::Kind::Quit;
    } else {
      throw fail("unknown input \"" + verb + "\" (tap, key, click, focus, ad, quit)");
    }
    events.push_back(event);
  }
  return events;
}

std::vector<ScriptEvent> ReadInputScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ScriptError(file.string() + ": cannot read the input script");
  std::stringstream text;
  text << in.rdbuf();
  return ParseInputScript(text.str(), file.string());
}

}  // namespace zelvorn_app
