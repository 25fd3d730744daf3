#pragma once
// A floating praise text: the main cube creates one for every probe with hits and calls ShowText
// with the count; the text and its colour depend on the count.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "presentation/TextState.h"

namespace engine {
template <class T>
class TypeRegistration;
class AnimationController;
class TextLabel;
}  // namespace engine

namespace Zelvorn {

class EncouragingText : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<EncouragingText> type);

  std::vector<TextState> states;                  // entry i serves hit count i
  engine::Ref<engine::AnimationController> anim;  // has the flag "Show"
  engine::Ref<engine::TextLabel> label;
  float simpleTextTimeDuration = 0.0f;  // seconds "Show" stays true
  float superItemsTimeDuration = 0.0f;  // kept for level authors; not read

  // Shows the state for `fillAmount` hits; a count outside the states shows nothing.
  void ShowText(int32_t fillAmount);

 private:
  engine::Routine ShowRoutine(TextState state);
};

}  // namespace Zelvorn
