/*
 * Holds a label's text and traces real changes; setting an equal text returns early, so repeating
 * the same text every frame adds no events.
 */
#include "engine/ui/TextLabel.h"

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"

namespace engine {

void TextLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // Asked first so that the object's path is built only while tracing is on.
  if (GetEngine().GetTrace().Enabled())
    GetEngine().GetTrace().Record(GetEngine().GetTime().Frame(), "label",
                                  {{"object", Object().Path()}, {"text", text_}});
}

void TextLabel::Describe(TypeRegistration<TextLabel> type) {
  type.Field("text", &TextLabel::text_)
      .Field("color", &TextLabel::color)
      .Field("fontSize", &TextLabel::fontSize)
      .Field("alignment", &TextLabel::alignment)
      .Operation("SetText", &TextLabel::SetText);
}

}  // namespace engine
