/*
 * Runs the session frame by frame: read keys, feed the engine, run it, then draw what it shows.
 * Keys are interpreted against the view drawn in the previous pass, so that view outlives the loop
 * body. Input passes through the ad handling and the arrow routing before it joins the engine's
 * pending input.
 */
#include "app/terminal/TerminalLoop.h"

#include "app/ArrowKeyRouting.h"
#include "app/FramePacer.h"
#include "app/terminal/AdView.h"
#include "app/terminal/PlayPlane.h"
#include "app/terminal/TerminalControls.h"
#include "app/terminal/TerminalLayout.h"
#include "sdk/stand_ins/StandIns.h"

namespace zelvorn_terminal {

void PlayInTerminal(zelvorn_app::GameSession& session, TerminalDevice& device,
                    const zelvorn_app::PlayOptions& options) {
  engine::Engine& engine = session.GetEngine();
  zelvorn_app::FramePacer pacer(!options.frames);
  TerminalControls controls;
  UiView shown;  // what the player saw when pressing the keys being read
  sdk::AdMediation* ads = sdk::StandIns::HasCurrent() ? &sdk::StandIns::Current().GetAdMediation() : nullptr;

  for (;;) {
    const float measuredSeconds = pacer.BeginFrame();
    TerminalInput input = controls.Take(device.ReadKeys(), shown);
    if (input.quitRequested) break;
    if (!options.script) {
      if (ads) {
        const sdk::AdScreen screen = ads->Screen();
        for (const zelvorn_app::AdTouch touch : TakeAdInput(screen, input.game)) session.TouchAd(touch);
      }
      zelvorn_app::RouteArrowKeys(engine, input.game);
      engine.PendingInput().Append(std::move(input.game));
    }
    // Tested before the frame runs, so a bound of 0 ends the loop without drawing.
    if (options.frames && session.FramesRun() >= *options.frames) break;
    if (session.FeedScript()) break;

    session.Frame(options.UsesFixedFrameTime() ? static_cast<float>(session.FrameTime()) : measuredSeconds);
    shown = ReadUiView(engine);
    // Added before the layout and kept in shown, so the next pass reads keys against the ad too.
    if (ads) AddAdsToView(ads->Screen(), shown);
    const TerminalSize size = device.Size();
    device.Show(LayOutFrame(ReadPlayPlane(engine), shown, size.columns, size.rows, controls.Selected()));
    pacer.EndFrame();
  }
  // Each break above leads here; an exception skips it and reaches RunTerminal's handler.
  session.Finish();
}

}  // namespace zelvorn_terminal
