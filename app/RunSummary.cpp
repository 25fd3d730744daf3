/*
 * Builds the line from left to right, leaving out what does not apply: the file when it equals the
 * scene value, and the level when there is none.
 */
#include "app/RunSummary.h"

#include "game/PlayRecord.h"

namespace zelvorn_app {

std::string RunSummaryLine(const RunEnd& end, const Zelvorn::PlayRecord& record) {
  using Outcome = Zelvorn::PlayRecord::Outcome;
  std::string line = "scene " + end.scene;
  if (end.sceneFile != end.scene) line += " (" + end.sceneFile + ")";
  if (end.level) line += ", level " + std::to_string(*end.level);
  line += ", " + std::to_string(end.frames) + (end.frames == 1 ? " frame, " : " frames, ");
  const int64_t pastes = record.Pastes();
  line += std::to_string(pastes) + (pastes == 1 ? " paste: " : " pastes: ");
  // The first two outcomes return their own ending; a loss leaves the switch so that its cause can
  // be added.
  switch (record.LevelOutcome()) {
    case Outcome::InPlay:
      return line + "still in play (" + (end.scriptQuit ? "the script quit)" : "the run's time was up)");
    case Outcome::Won:
      return line + "won (reached the win zone)";
    case Outcome::Lost:
      break;
  }
  // A cause without summary words gives plain "lost", with no empty brackets.
  const std::string words(Zelvorn::WordsFor(record.Cause()).summary);
  return line + "lost" + (words.empty() ? "" : " (" + words + ")");
}

}  // namespace zelvorn_app
