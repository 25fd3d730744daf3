#include "engine/ui/TextLabel.h"

#include "engine/core/Engine.h"

namespace engine {

void TextLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  GetEngine().GetTrace().Record(GetEngine().GetTime().Frame(), "label", {{"object", Object().Path()}, {"text", text_}});
}

}  // namespace engine
