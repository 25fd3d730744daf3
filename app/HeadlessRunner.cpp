/*
 * Drives a game session at a fixed step until the frame budget is spent, the script quits or the
 * bot is done, and turns the outcome into an exit code. The loop feeds the script's inputs before
 * a frame and lets the bot look at the game after it. The summary is built while the level is
 * still loaded, but printed only once the session is finished and the frame times are written.
 */
#include "app/HeadlessRunner.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <limits>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/ConsoleLog.h"
#include "app/RunSummary.h"
#include "game/LevelSystem.h"
#include "game/PlayRecord.h"

namespace zelvorn_app {

namespace {

constexpr double kDefaultSeconds = 10.0;
// Game time an autoplay run without a length may take before it counts as stuck.
constexpr double kAutoplayLimitSeconds = 3600.0;

// The first length that applies wins, so explicit frames beat seconds, and both beat a quitting
// script. The autoplay limit grows with the attempts: 3 attempts get 3 * 3600 = 10800 s of game
// time. The max keeps a count of 0 from giving a run of no frames.
int64_t FrameCount(const RunOptions& options, const GameSession& session) {
  if (options.frames) return *options.frames;
  if (options.seconds) return FramesIn(*options.seconds, session.FrameTime());
  // A script that ends with its quit (a recording) runs as long as it says.
  if (session.ScriptQuits()) return std::numeric_limits<int64_t>::max();
  if (options.autoplay)
    return FramesIn(kAutoplayLimitSeconds * std::max(1, options.autoplay->attempts), session.FrameTime());
  return FramesIn(kDefaultSeconds, session.FrameTime());
}

std::optional<int> LevelInPlay() {
  const Zelvorn::LevelSystem* levels = Zelvorn::LevelSystem::Instance();
  if (!levels) return std::nullopt;
  // The index counts from 0, so index 4 is reported as level 5.
  return levels->currentLevelIndex + 1;
}

bool WriteFrameTimes(const std::filesystem::path& file, const std::vector<double>& microseconds) {
  std::ofstream out(file);
  for (double us : microseconds) out << us << '\n';
  // Closing flushes the buffer, so the test below also sees a write that fails only at the end.
  out.close();
  if (out) return true;
  std::cerr << "error: cannot write the frame times to " << file.string() << '\n';
  return false;
}

}  // namespace

int RunHeadless(const RunOptions& options) {
  const ConsoleLog console(options.verbose);
  std::string error;
  std::unique_ptr<GameSession> session = GameSession::Start(options, error);
  if (!session) return RefusedStart(error);
  const int64_t frames = FrameCount(options, *session);
  std::optional<AutoplayBot> bot;
  if (options.autoplay) {
    AutoplayOptions playing = *options.autoplay;
    // Replaces any seed in the options, so that the bot follows the seed the session runs with.
    playing.seed = session->Seed();
    bot.emplace(session->GetEngine(), session->FrameTime(), playing);
  }
  std::vector<double> frameMicroseconds;
  bool scriptQuit = false;
  // The frame count is tested first: once the budget is spent, no more input is fed and scriptQuit
  // stays false.
  while (session->FramesRun() < frames && !(scriptQuit = session->FeedScript())) {
    const auto start = std::chrono::steady_clock::now();
    session->Frame(static_cast<float>(session->FrameTime()));
    if (options.frameTimes)
      frameMicroseconds.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    if (bot && bot->AfterFrame()) break;
  }
  // Before Finish, whose quit unloads the scene and with it the level in play.
  const std::string summary =
      RunSummaryLine({options.scene, session->SceneFile(), LevelInPlay(), session->FramesRun(), scriptQuit},
                     Zelvorn::PlayRecord::Of(session->GetEngine()));
  session->Finish();
  // Returns before the summary and the bot's report, so exit code 2 wins over the bot's result.
  if (options.frameTimes && !WriteFrameTimes(*options.frameTimes, frameMicroseconds)) return 2;
  if (!options.quiet) std::cout << summary << '\n';
  if (!bot) return 0;
  bot->Report(std::cout);
  return bot->Succeeded() ? 0 : 1;
}

}  // namespace zelvorn_app
