#include "app/window/PlayWindow.h"

#include <cstdio>
#include <iostream>
#include <optional>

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
}  // namespace

int RunPlay(const zelvorn_app::PlayOptions& options) {
  const zelvorn_app::ConsoleLog console(options.verbose);
  std::string error;
  // Bounded runs (checks, screenshots) go as fast as they can; a player's session is capped.
  const bool capped = !options.frames;
  std::unique_ptr<SdlWindow> window =
      SdlWindow::Open({.width = options.width, .height = options.height, .vsync = capped}, error);
  if (!window) {
    std::cerr << "zelvorn play: cannot open a window: " << error
              << "; play in a terminal with zelvorn play --terminal, or headless: zelvorn run --help\n";
    return zelvorn_app::kExitNoWindow;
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
  if (!session) return zelvorn_app::RefusedStart(error);
  engine::Engine& engine = session->GetEngine();
  FrameRenderer renderer(engine::Assets(engine).Root(), options.debugLines);
  zelvorn_app::FramePacer pacer(capped);
  int exitCode = 0;
  WindowPause pause;
  std::optional<zelvorn_app::AutoplayBot> bot;
  if (options.autoplay) bot.emplace(engine, session->FrameTime());

  for (;;) {
    const float measuredSeconds = pacer.BeginFrame();
    WindowInput input;
    for (SDL_Event event; SDL_PollEvent(&event);) input.Take(event, window->Size());
    if (input.closeRequested) break;
    if (!options.script) {
      // A bounded run (a check, a screenshot) never waits for a player to come back.
      engine::FrameInput game = options.frames ? std::move(input.game) : pause.Take(std::move(input));
      if (pause.HoldsFrame()) {  // the game stands still; the window still draws it
        renderer.Draw(engine, window->DrawableSize(), 0.0f, pause.ShowsHelp() ? kKeyHelp : kPausedBanner);
        window->Present();
        pacer.EndFrame();
        continue;
      }
      const sdk::AdScreen ads = sdk::StandIns::Current().GetAdMediation().Screen();
      for (const zelvorn_app::AdTouch touch : TakeAdTaps(ads, game.taps, window->Size())) session->TouchAd(touch);
      zelvorn_app::RouteArrowKeys(engine, game);
      engine.PendingInput().Append(std::move(game));
    }
    if (options.frames && session->FramesRun() >= *options.frames) break;
    if (session->FeedScript()) break;

    const float seconds = options.UsesFixedFrameTime() ? static_cast<float>(session->FrameTime()) : measuredSeconds;
    session->Frame(seconds);
    const engine::Vec2 size = window->DrawableSize();
    renderer.Draw(engine, size, seconds);
    if (options.screenshot && session->FramesRun() == *options.frames &&
        !WriteScreenshot(*options.screenshot, size, error)) {
      std::cerr << "error: " << error << '\n';
      exitCode = 1;
    }
    window->Present();
    pacer.EndFrame();
    if (bot && bot->AfterFrame()) break;
  }

  session->Finish();
  if (bot) {
    bot->Report(std::cout);
    if (!bot->Succeeded()) exitCode = 1;
  }
  if (options.reportFrameTime) {
    if (const auto median = pacer.MedianWorkSeconds())
      std::printf("frame time: median %.2f ms over %lld frames\n", *median * 1000.0,
                  static_cast<long long>(session->FramesRun()));
  }
  return exitCode;
}

}  // namespace zelvorn_window
