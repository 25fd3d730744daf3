#include "app/HeadlessRunner.h"

#include <iostream>

namespace zelvorn_app {

namespace {

int64_t FrameCount(const RunOptions& options) {
  if (options.frames) return *options.frames;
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
  while (session->FramesRun() < frames && !session->FeedScript()) session->Frame(static_cast<float>(options.frameTime));
  session->Finish();
  return 0;
}

}  // namespace zelvorn_app
