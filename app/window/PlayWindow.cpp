#include "app/window/PlayWindow.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/ArrowKeyRouting.h"
#include "app/AutoplayBot.h"
#include "app/ConsoleLog.h"
#include "app/FramePacer.h"
#include "app/window/AdOverlay.h"
#include "app/window/AudioDevice.h"
#include "app/window/FrameRenderer.h"
#include "app/window/Screenshot.h"
#include "app/window/SdlAudioOutput.h"
#include "app/window/SdlWindow.h"
#include "app/window/WindowInput.h"
#include "app/window/WindowPause.h"
#include "engine/audio/AudioMixer.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/SceneLoader.h"
#include "sdk/stand_ins/StandIns.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace zelvorn_window {

namespace {
constexpr const char* kPausedBanner = "Paused: Esc or tap to go on";
// Every key the window and the game know; the testing shortcuts stand apart from the player's keys.
constexpr const char* kKeyHelp =
    "Keys\n\n"
    "Tap, click or Space: paste a cube\n"
    "   where the ghost stands\n"
    "Arrow keys: the arrow panel's\n"
    "   buttons while it shows\n"
    "Esc: pause, and go on\n"
    "F1 or ?: this help\n\n"
    "For testing only\n"
    "Right: build the level anew\n"
    "Up: add gold\n\n"
    "Esc or tap to go on";

#ifdef __EMSCRIPTEN__
constexpr bool kInBrowser = true;
#else
constexpr bool kInBrowser = false;
#endif

// One play session's window, game and pacing, advanced one frame at a time: by our own loop on
// the desktop, by the browser's animation callback in a page (which must return to the browser
// after every frame, so nothing of a frame may live on the stack).
class PlayLoop {
 public:
  // Null, with the process exit code in `exitCode`, when the window or the session cannot start.
  static std::unique_ptr<PlayLoop> Start(const zelvorn_app::PlayOptions& options, int& exitCode);
  // Runs one frame; false when the session has ended.
  bool Step();
  // Ends the session with its quitting hooks; the process exit code.
  int Finish();

 private:
  PlayLoop(const zelvorn_app::PlayOptions& options, std::unique_ptr<zelvorn_app::ConsoleLog> console,
           std::unique_ptr<SdlWindow> window, std::shared_ptr<AudioDevice> audio,
           std::unique_ptr<zelvorn_app::GameSession> session, bool capped)
      : options_(options),
        console_(std::move(console)),
        window_(std::move(window)),
        audio_(std::move(audio)),
        session_(std::move(session)),
        renderer_(engine::Assets(session_->GetEngine()).Root(), options.debugLines),
        pacer_(capped) {
    if (options.autoplay) bot_.emplace(session_->GetEngine(), session_->FrameTime());
  }

  const zelvorn_app::PlayOptions options_;  // a copy: in a page the caller's frame is gone
  std::unique_ptr<zelvorn_app::ConsoleLog> console_;
  std::unique_ptr<SdlWindow> window_;
  std::shared_ptr<AudioDevice> audio_;
  std::unique_ptr<zelvorn_app::GameSession> session_;
  FrameRenderer renderer_;
  zelvorn_app::FramePacer pacer_;
  WindowPause pause_;
  std::optional<zelvorn_app::AutoplayBot> bot_;
  int exitCode_ = 0;
};

std::unique_ptr<PlayLoop> PlayLoop::Start(const zelvorn_app::PlayOptions& options, int& exitCode) {
  auto console = std::make_unique<zelvorn_app::ConsoleLog>(options.verbose);
  std::string error;
  // Bounded runs (checks, screenshots) go as fast as they can; a player's session is capped, in a
  // page by the browser's own frame callback.
  const bool capped = !options.frames;
  std::unique_ptr<SdlWindow> window =
      SdlWindow::Open({.width = options.width, .height = options.height, .vsync = capped}, error);
  if (!window) {
    std::cerr << "zelvorn play: cannot open a window: " << error
              << "; play in a terminal with zelvorn play --terminal, or headless: zelvorn run --help\n";
    exitCode = zelvorn_app::kExitNoWindow;
    return nullptr;
  }
  // Opened before the session starts, so that its information line stays out of the trace.
  std::shared_ptr<AudioDevice> audio = AudioDevice::Open();
  zelvorn_app::SessionOptions sessionOptions = options;
  // Played by hand, the frames never wait on the network; scripted, answers land as headless.
  if (!options.UsesFixedFrameTime()) sessionOptions.networkDelivery = sdk::NetworkDelivery::WhenReady;
  sessionOptions.prepareEngine = [&audio](engine::Engine& engine) {
    if (audio) engine.System<engine::AudioMixer>().SetOutput(std::make_unique<SdlAudioOutput>(engine, audio));
  };
  std::unique_ptr<zelvorn_app::GameSession> session = zelvorn_app::GameSession::Start(sessionOptions, error);
  if (!session) {
    exitCode = zelvorn_app::RefusedStart(error);
    return nullptr;
  }
  return std::unique_ptr<PlayLoop>(new PlayLoop(options, std::move(console), std::move(window), std::move(audio),
                                                std::move(session), capped && !kInBrowser));
}

bool PlayLoop::Step() {
  engine::Engine& engine = session_->GetEngine();
  const float measuredSeconds = pacer_.BeginFrame();
  WindowInput input;
  for (SDL_Event event; SDL_PollEvent(&event);) input.Take(event, window_->Size());
  if (input.closeRequested) return false;
  if (!options_.script) {
    // A bounded run (a check, a screenshot) never waits for a player to come back.
    engine::FrameInput game = options_.frames ? std::move(input.game) : pause_.Take(std::move(input));
    if (pause_.HoldsFrame()) {  // the game stands still; the window still draws it
      renderer_.Draw(engine, window_->DrawableSize(), 0.0f, pause_.ShowsHelp() ? kKeyHelp : kPausedBanner);
      window_->Present();
      pacer_.EndFrame();
      return true;
    }
    const sdk::AdScreen ads = sdk::StandIns::Current().GetAdMediation().Screen();
    for (const zelvorn_app::AdTouch touch : TakeAdTaps(ads, game.taps, window_->Size())) session_->TouchAd(touch);
    zelvorn_app::RouteArrowKeys(engine, game);
    engine.PendingInput().Append(std::move(game));
  }
  if (options_.frames && session_->FramesRun() >= *options_.frames) return false;
  if (session_->FeedScript()) return false;

  const float seconds = options_.UsesFixedFrameTime() ? static_cast<float>(session_->FrameTime()) : measuredSeconds;
  session_->Frame(seconds);
  const engine::Vec2 size = window_->DrawableSize();
  renderer_.Draw(engine, size, seconds);
  std::string error;
  if (options_.screenshot && session_->FramesRun() == *options_.frames &&
      !WriteScreenshot(*options_.screenshot, size, error)) {
    std::cerr << "error: " << error << '\n';
    exitCode_ = 1;
  }
  window_->Present();
  pacer_.EndFrame();
  return !(bot_ && bot_->AfterFrame());
}

int PlayLoop::Finish() {
  session_->Finish();
  if (bot_) {
    bot_->Report(std::cout);
    if (!bot_->Succeeded()) exitCode_ = 1;
  }
  if (options_.reportFrameTime) {
    if (const auto median = pacer_.MedianWorkSeconds())
      std::printf("frame time: median %.2f ms over %lld frames\n", *median * 1000.0,
                  static_cast<long long>(session_->FramesRun()));
  }
  return exitCode_;
}

#ifdef __EMSCRIPTEN__
// The browser calls this once per animation frame; the process ends with the session.
void BrowserFrame(void* loop) {
  auto* play = static_cast<PlayLoop*>(loop);
  if (play->Step()) return;
  emscripten_cancel_main_loop();
  const int exitCode = play->Finish();
  delete play;
  std::exit(exitCode);
}
#endif

}  // namespace

int RunPlay(const zelvorn_app::PlayOptions& options) {
  int exitCode = 0;
  std::unique_ptr<PlayLoop> loop = PlayLoop::Start(options, exitCode);
  if (!loop) return exitCode;
#ifdef __EMSCRIPTEN__
  // Never returns: the browser runs the frames from here on.
  emscripten_set_main_loop_arg(&BrowserFrame, loop.release(), 0, true);
#endif
  while (loop->Step()) {
  }
  return loop->Finish();
}

}  // namespace zelvorn_window
