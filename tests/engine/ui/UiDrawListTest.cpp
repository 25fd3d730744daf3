// What the window is given to draw, and the trace of label texts.
#include "engine/ui/DisplayGroup.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::UiDrawKind;

TEST_F(UiFixture, TheDrawListHoldsActiveElementsBackToFrontWithTheirLooks) {
  SceneObject& panel = Element("Panel", At({100, 100}, {400, 400}));
  auto& background = panel.AddComponent<engine::Image>();
  background.sprite = "sprites/panel.png";
  background.color = {0.2f, 0.4f, 0.6f, 1};
  // Title has this group and Inner's above it, giving 0.5 * 0.5 = 0.25, while Switch has just this
  // one and stays at 0.5.
  panel.AddComponent<engine::DisplayGroup>().opacity = 0.5f;
  SceneObject& inner = Element("Inner", FullScreen(), &panel);
  inner.AddComponent<engine::DisplayGroup>().opacity = 0.5f;
  auto& label = Element("Title", At({0, 0}, {400, 50}), &inner).AddComponent<engine::TextLabel>();
  label.SetText("Shop");
  label.fontSize = 40;
  label.alignment = engine::TextAlignment::Center;
  Element("Switch", At({0, 100}, {80, 40}), &panel).AddComponent<engine::Toggle>().SetIsOn(true);
  Element("Gone", FullScreen()).AddComponent<engine::Image>().Object().SetActive(false);
  Element("Off", FullScreen()).AddComponent<engine::Image>().SetEnabled(false);
  // Twice the 1080 x 1920 reference, so lengths in reference px double: Panel's corner goes from
  // 100 to 200 and its side from 400 to 800.
  ui().Layout({2160, 3840});

  const auto items = ui().DrawList();
  // Six elements give three items: Inner has nothing to draw, Gone is inactive and the image of
  // Off is disabled. A parent comes before its children, and all of Inner's subtree before its
  // later sibling Switch.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].kind, UiDrawKind::Image);
  EXPECT_EQ(items[0].object, "/Canvas/Panel");
  EXPECT_EQ(items[0].sprite, "sprites/panel.png");
  EXPECT_EQ(items[0].color, background.color);
  EXPECT_FLOAT_EQ(items[0].opacity, 0.5f);
  EXPECT_EQ(items[0].placement.rect, (engine::PixelRect{{200, 200}, {800, 800}}));

  EXPECT_EQ(items[1].kind, UiDrawKind::Text);
  EXPECT_EQ(items[1].object, "/Canvas/Panel/Inner/Title");
  EXPECT_EQ(items[1].text, "Shop");
  EXPECT_FLOAT_EQ(items[1].fontSize, 80) << "reference px turned into screen px";
  EXPECT_EQ(items[1].alignment, engine::TextAlignment::Center);
  EXPECT_FLOAT_EQ(items[1].opacity, 0.25f) << "opacities multiply down the chain";

  EXPECT_EQ(items[2].kind, UiDrawKind::Toggle);
  EXPECT_TRUE(items[2].isOn);
  EXPECT_FLOAT_EQ(items[2].opacity, 0.5f);
}

TEST_F(UiFixture, AnElementWithAnImageAndATextDrawsTheImageFirst) {
  SceneObject& badge = Element("Badge", FullScreen());
  // The label is added before the image, so the order checked below comes from the kinds and not
  // from the order in which components were added.
  badge.AddComponent<engine::TextLabel>().SetText("3");
  badge.AddComponent<engine::Image>();
  const auto items = ui().DrawList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, UiDrawKind::Image);
  EXPECT_EQ(items[1].kind, UiDrawKind::Text);
}

TEST_F(UiFixture, TheScreenSizeReachesCanvasesThatComeLater) {
  // Called before the second canvas exists, so the system has to remember the size and hand it on.
  // At half the reference, the bar of 1080 x 100 becomes 540 x 50.
  ui().Layout({540, 960});
  SceneObject& later = engine.CreateObject("Later");
  later.AddComponent<engine::UiCanvas>();
  Element("Bar", At({0, 0}, {1080, 100}), &later).AddComponent<engine::Image>();
  const auto items = ui().DrawList();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].placement.rect, (engine::PixelRect{{0, 0}, {540, 50}}));
}

TEST_F(UiFixture, ALabelIsTracedOnlyWhenItsTextChanges) {
  auto& label = Element("Score", FullScreen()).AddComponent<engine::TextLabel>();
  label.SetText("12");
  // Setting the same text again traces nothing, so four calls leave two lines. No frame has run,
  // hence frame 0 in both.
  label.SetText("12");
  label.SetText("13");
  label.SetText("13");
  EXPECT_EQ(label.Text(), "13");
  EXPECT_EQ(trace, (std::vector<std::string>{R"({"frame":0,"event":"label","object":"/Canvas/Score","text":"12"})",
                                             R"({"frame":0,"event":"label","object":"/Canvas/Score","text":"13"})"}));
}

}  // namespace
}  // namespace uitest
