#pragma once
// Praise texts raised by fast taps stand on top of one another in the same place. Of the texts
// that share a parent and a rect, only the newest (the last in the draw list) that says anything
// is drawn, with its plate, so they never pile into a blur.
#include <vector>

#include "engine/ui/UiDrawItem.h"

namespace engine {

// One flag per item of `items` (a draw list, back to front): false for a text a newer one covers,
// and for the image behind such a text.
std::vector<bool> NewestTextsOnly(const std::vector<engine::UiDrawItem>& items);

}  // namespace engine
