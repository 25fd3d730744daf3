#pragma once
// The game's sounds, made in code (no sound files ship): "paste" (a soft knock), "pickup" (two
// rising chimes), "win" (a rising arpeggio), "lose" (a crack and a falling tone) and "music"
// (an eight-second pad with a plucked arpeggio that loops without a seam: every note ends by
// the loop's end), "coin" (gold collected), "denied" (too little gold) and "purchase". The same
// rate gives the same samples on every run.
#include "app/window/ClipTable.h"

namespace zelvorn_window {

ClipTable SynthesizeClips(int sampleRate);  // sampleRate: Hz, e.g. 48000

}  // namespace zelvorn_window
