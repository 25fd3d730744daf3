/*
 * Maps the two ad touches to their script words and back, and passes a touch on to the mediation.
 * AdTouchNamed compares against AdTouchWord, so both directions share one spelling.
 */
#include "app/AdTouch.h"

#include "sdk/ads/AdMediation.h"

namespace zelvorn_app {

std::string_view AdTouchWord(AdTouch touch) { return touch == AdTouch::Dismiss ? "dismiss" : "click"; }

std::optional<AdTouch> AdTouchNamed(std::string_view word) {
  for (const AdTouch touch : {AdTouch::Dismiss, AdTouch::Click})
    if (word == AdTouchWord(touch)) return touch;
  return std::nullopt;
}

void ApplyAdTouch(sdk::AdMediation& ads, AdTouch touch) {
  if (touch == AdTouch::Dismiss)
    ads.CloseAd();
  else
    ads.ClickAd();
}

}  // namespace zelvorn_app
