// Of praise texts stacked in one place by fast taps, only the newest is drawn.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/StackedTexts.h"

namespace {

class StackedTexts : public ::testing::Test {
 protected:
  engine::UiDrawItem Text(engine::SceneObject& parent, const std::string& text, engine::Vec2 at = {100, 100}) {
    engine::UiDrawItem item;
    item.kind = engine::UiDrawKind::Text;
    item.source = &engine.CreateObject(text, &parent.GetTransform());
    item.text = text;
    item.placement.rect.min = at;
    return item;
  }
  engine::Engine engine;
  engine::SceneObject& anchor = engine.CreateObject("Praise Anchor");
  engine::SceneObject& other = engine.CreateObject("Title Holder");
};

TEST_F(StackedTexts, OnlyTheNewestOfTextsInOnePlaceIsDrawn) {
  engine::UiDrawItem image;  // images are never hidden, wherever they stand
  image.source = &engine.CreateObject("Badge", &anchor.GetTransform());
  const std::vector<engine::UiDrawItem> items{
      Text(anchor, "Nice!"),    image,
      Text(anchor, "Great!"),   Text(anchor, "Elsewhere", {300, 100}),  // same parent, another place
      Text(other, "Level 1"),                                           // same place, another parent
      Text(anchor, "Perfect!"), Text(anchor, ""),                       // a text not set yet covers nothing
  };
  EXPECT_EQ(engine::NewestTextsOnly(items), (std::vector<bool>{false, true, false, true, true, true, true}));
}

}  // namespace
