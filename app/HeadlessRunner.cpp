#include "app/HeadlessRunner.h"

#include <iostream>
#include <optional>

#include "app/AutoplayBot.h"

namespace zelvorn_app {

namespace {

// Game time an autoplay run without a length may take before it counts as stuck.
constexpr double kAutoplayLimitSeconds = 3600.0;

int64_t FrameCount(const RunOptions& options) {
  if (options.frames) return *options.frames;
  if (options.autoplay && !options.seconds) return FramesIn(kAutoplayLimitSeconds, options.frameTime);
  return FramesIn(options.seconds.value_or(10.0), options.frameTime);
}

}  // namespace

int RunHeadless(const RunOptions& options) {
  std::string error;
  std::unique_ptr<GameSession> session = GameSession::Start(options, error);
  if (!session) {
    std::cerr << "error: " << error << '\n';
    return 2;
  }
  const int64_t frames = FrameCount(options);
  std::optional<AutoplayBot> bot;
  if (options.autoplay) bot.emplace(session->GetEngine(), options.frameTime);
  while (session->FramesRun() < frames && !session->FeedScript()) {
    session->Frame(static_cast<float>(options.frameTime));
    if (bot && bot->AfterFrame()) break;
  }
  session->Finish();
  if (!bot) return 0;
  bot->Report(std::cout);
  return bot->WonEveryLevel() ? 0 : 1;
}

}  // namespace zelvorn_app
