/*
 * Shows a praise text chosen by hit count: ShowText picks the state, and a routine colours the
 * label, draws one of the state's texts at random and holds the "Show" flag for a set time.
 */
#include "presentation/EncouragingText.h"

#include "engine/anim/AnimationController.h"
#include "engine/data/Registry.h"
#include "engine/platform/Random.h"
#include "engine/ui/TextLabel.h"

namespace Zelvorn {

void EncouragingText::ShowText(int32_t fillAmount) {
  if (fillAmount < 0 || static_cast<size_t>(fillAmount) >= states.size()) return;
  StartRoutine(ShowRoutine(states[static_cast<size_t>(fillAmount)]));
}

// Overlapping shows do not know of each other: the earlier one's end clears "Show" while the
// later one still waits.
engine::Routine EncouragingText::ShowRoutine(TextState state) {
  label->color = state.color;
  // A state without texts changes the colour only and leaves the label's words as they are.
  if (!state.texts.empty()) {
    const auto pick = engine::SharedRandom().Range(0, static_cast<int32_t>(state.texts.size()));
    label->SetText(state.texts[static_cast<size_t>(pick)]);
  }
  anim->SetFlag("Show", true);
  co_await engine::Seconds{simpleTextTimeDuration};
  anim->SetFlag("Show", false);
}

void EncouragingText::Describe(engine::TypeRegistration<EncouragingText> type) {
  type.Field("states", &EncouragingText::states)
      .Required("anim", &EncouragingText::anim)
      .Required("label", &EncouragingText::label)
      .Field("simpleTextTimeDuration", &EncouragingText::simpleTextTimeDuration)
      .Field("superItemsTimeDuration", &EncouragingText::superItemsTimeDuration)
      .Operation("ShowText", &EncouragingText::ShowText);
}

}  // namespace Zelvorn
