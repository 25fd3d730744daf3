#pragma once
// A full-screen unit's cover of the game (GameCover): taken when the unit asks the SDK to show an
// ad it has ready, not at the displayed event a frame later, so that no frame of play slips in
// between the warning and the ad; kept while the ad is on screen; given up when it is hidden or
// fails to display, or when the frame after the request has heard no displayed event (the SDK
// refused the show and says nothing: another ad on screen, one gone stale).
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

class FullScreenCover {
 public:
  // `cover` names it in the game's hold, one name per unit ("interstitial", "rewarded").
  explicit FullScreenCover(std::string cover) : cover_(std::move(cover)) {}
  ~FullScreenCover();  // gives the cover up
  FullScreenCover(const FullScreenCover&) = delete;
  FullScreenCover& operator=(const FullScreenCover&) = delete;

  void ShowRequested();  // with an ad ready
  void Displayed();
  void Ended();  // hidden, or failed to display

 private:
  enum class State { Uncovered, Requested, OnScreen };
  // At each scheduler pass until a frame after the request's has begun.
  void LookForTheDisplay();

  std::string cover_;
  State state_ = State::Uncovered;
  uint64_t requestFrame_ = 0;
  engine::LifeToken life_;  // ends with the cover: its pending look then does nothing
};
