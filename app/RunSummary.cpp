/*
 * Follows a run's trace line by line and reduces it to one closing sentence. Take counts pastes
 * and keeps the first result since the latest scene load; Line joins these with the facts the
 * caller gives in End.
 */
#include "app/RunSummary.h"

#include <nlohmann/json.hpp>

namespace zelvorn_app {

namespace {

// The event kind of a trace line, which always begins {"frame":F,"event":"kind", ...
std::string_view EventOf(const std::string& line) {
  constexpr std::string_view kEvent = "\"event\":\"";
  const size_t start = line.find(kEvent);
  if (start == std::string::npos) return {};
  const size_t from = start + kEvent.size();
  // The view points into `line`, so it is valid only as long as that string.
  return std::string_view(line).substr(from, line.find('"', from) - from);
}

std::string CauseInWords(const std::string& cause) {
  if (cause == "kill_zone") return "touched a kill zone";
  if (cause == "boxed_in") return "the preview cube found no free cell";
  if (cause == "time_out") return "the countdown ran out";
  if (cause == "out_of_blocks") return "the last block was spent";
  return cause;
}

}  // namespace

void RunSummary::Take(const std::string& line) {
  const std::string_view event = EventOf(line);
  if (event == "paste") {
    ++pastes_;
  } else if (event == "scene_load") {
    // The paste count is not reset, so it covers the whole run, while the outcome belongs to the
    // last level loaded.
    outcome_.clear();  // a new level is in play
    cause_.clear();
  } else if (event == "game_win" && outcome_.empty()) {
    // The first result stands: a game_over after this win is ignored until the next scene_load.
    outcome_ = "won";
    cause_ = "reached the win zone";
  } else if (event == "game_over" && outcome_.empty()) {
    outcome_ = "lost";
    // Only a loss needs the full JSON parse. A missing cause becomes "", and Line then leaves out
    // the brackets.
    cause_ = CauseInWords(nlohmann::json::parse(line).value("cause", ""));
  }
}

std::string RunSummary::Line(const End& end) const {
  std::string line = "scene " + end.scene;
  if (end.sceneFile != end.scene) line += " (" + end.sceneFile + ")";
  if (end.level) line += ", level " + std::to_string(*end.level);
  line += ", " + std::to_string(end.frames) + (end.frames == 1 ? " frame, " : " frames, ");
  line += std::to_string(pastes_) + (pastes_ == 1 ? " paste: " : " pastes: ");
  if (outcome_.empty())
    return line + "still in play (" + (end.scriptQuit ? "the script quit)" : "the run's time was up)");
  return line + outcome_ + (cause_.empty() ? "" : " (" + cause_ + ")");
}

}  // namespace zelvorn_app
