/*
 * Holds one named cover of the game from the request for an ad until its end, as a small state
 * machine: ShowRequested covers, Displayed marks the ad as on screen, and Ended uncovers. A
 * repeated scheduler look ends a request that no display followed.
 */
#include "ads/FullScreenCover.h"

#include "ads/GameCover.h"
#include "ads/WhileAlive.h"
#include "engine/core/Engine.h"
#include "services/MainThreadScheduler.h"

FullScreenCover::~FullScreenCover() {
  if (state_ != State::Uncovered) CoverGame(cover_, false);
}

void FullScreenCover::ShowRequested() {
  CoverGame(cover_, true);
  state_ = State::Requested;
  requestFrame_ = engine::Engine::HasCurrent() ? engine::Engine::Current().GetTime().Frame() : 0;
  LookForTheDisplay();
}

// For a request in frame 100, a look in frame 100 queues another; one in frame 101 that still
// finds Requested gives the cover up.
void FullScreenCover::LookForTheDisplay() {
  MainThreadScheduler::Schedule(WhileAlive(life_,
                                           [this] {
                                             if (state_ != State::Requested) return;
                                             // The displayed event comes at the drain of the frame
                                             // after the request, before this pass.
                                             if (engine::Engine::Current().GetTime().Frame() <= requestFrame_)
                                               LookForTheDisplay();
                                             else
                                               Ended();
                                           }),
                                0.0f);
}

void FullScreenCover::Displayed() {
  if (state_ == State::Requested) state_ = State::OnScreen;
}

void FullScreenCover::Ended() {
  if (state_ == State::Uncovered) return;
  state_ = State::Uncovered;
  CoverGame(cover_, false);
}
