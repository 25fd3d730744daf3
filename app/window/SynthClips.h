#pragma once
// The game's sounds, made in code (no sound files ship): "paste" (a soft knock), "pickup" (two
// rising chimes), "win" (a rising arpeggio), "lose" (a crack and a falling tone) and "music"
// (a 64-second pad with plucked arpeggios that loops without a seam: every note ends by the
// loop's end), "coin" (gold collected), "denied" (too little gold), "purchase", "tick" (time or
// blocks running short), "click" (a button), "toggle", "tutorial" (its card appears) and "popup"
// (the ad warning). The same rate gives the same samples on every run.
#include "app/window/ClipTable.h"

namespace zelvorn_window {

ClipTable SynthesizeClips(int sampleRate);  // sampleRate: Hz, e.g. 48000

}  // namespace zelvorn_window
