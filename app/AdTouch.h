#pragma once
// What the player does to the ad on screen, beside the game's own input. The window and the
// terminal hand it to the session, which records it, and a script replays it: "ad dismiss" (the
// full-screen ad's close button), "ad click" (a tap on the ad).
#include <optional>
#include <string_view>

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

}  // namespace zelvorn_app
