#pragma once
// What the player does to the ad on screen, beside the game's own input. The window and the
// terminal hand it to the session, which records it, and a script replays it: "ad dismiss" (the
// full-screen ad's close button), "ad click" (a tap on the ad).
#include <optional>
#include <string_view>

#include "engine/core/FrameInput.h"
#include "sdk/ads/AdScreen.h"

namespace sdk {
class AdMediation;
}

namespace zelvorn_app {

enum class AdTouch { Dismiss, Click };

// "dismiss" or "click", the word after "ad" in a script.
std::string_view AdTouchWord(AdTouch touch);
// The touch a script word names; none for another word.
std::optional<AdTouch> AdTouchNamed(std::string_view word);
void ApplyAdTouch(sdk::AdMediation& ads, AdTouch touch);

// A full-screen ad on `screen` covers the game: its taps, keys and clicks are dropped from `input`
// (the ad's own touches already taken out of it); focus changes still pass.
void KeepFromGameUnderAd(const sdk::AdScreen& screen, engine::FrameInput& input);

}  // namespace zelvorn_app
