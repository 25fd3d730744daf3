#pragma once
// A full-screen ad, or the warning before one, covers the game: while anything covers it the
// level's time stands still from the next frame on (countdown, hops, power timers, tweens,
// routines, physics), its taps, keys and clicks are dropped, and the music is ducked (from the
// frame's every-frame phase on). The ads'
// own clocks run on the scheduler and the ad network, which the cover does not stop.
#include <string_view>

// `cover` names what covers ("ad_warning", "interstitial"); a cover set twice counts once.
// Does nothing without a current engine.
void CoverGame(std::string_view cover, bool covered);

// Decibels the music sinks by while the game is covered.
inline constexpr float kCoveredMusicDuck = 24.0f;
