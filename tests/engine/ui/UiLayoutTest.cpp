// Rect layout: anchors, pivots, stretching, nesting, screens of other sizes, and rotated hit tests.
#include <optional>

#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::PixelRect;

// One placement to check: element holds lengths in reference px, while screen and expected are in
// screen px.
struct LayoutCase {
  const char* name;
  Vec2 screen;
  std::optional<RectLayout> parent;  // the element hangs under it when set
  RectLayout element;
  PixelRect expected;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Fields left out of a layout keep the centred defaults of RectLayout. The size is the span
// between the anchors plus size, and the pivot point sits at the anchors plus offset.
// BottomRightCorner: the anchor at (1080, 1920) moved by (-20, -30) gives (1060, 1890), and taking
// off the full size of 100 x 50 leaves (960, 1840). StretchedWithAnInset: 1080 - 40 = 1040 wide,
// centred, so it starts at 20.
const LayoutCase kLayoutCases[] = {
    {"TopLeftCorner", {1080, 1920}, {}, At({20, 30}, {100, 50}), {{20, 30}, {100, 50}}},
    {"BottomRightCorner",
     {1080, 1920},
     {},
     {.anchorMin = {1, 1, 0},
      .anchorMax = {1, 1, 0},
      .pivot = {1, 1, 0},
      .offset = {-20, -30, 0},
      .size = {100, 50, 0}},
     {{960, 1840}, {100, 50}}},
    {"CentredOnItsPivot", {1080, 1920}, {}, {.size = {200, 100, 0}}, {{440, 910}, {200, 100}}},
    {"PivotAtTopLeftSitsOnTheAnchor",
     {1080, 1920},
     {},
     {.pivot = {0, 0, 0}, .size = {200, 100, 0}},
     {{540, 960}, {200, 100}}},
    {"OffsetMovesThePivotDown",
     {1080, 1920},
     {},
     {.offset = {10, 40, 0}, .size = {200, 100, 0}},
     {{450, 950}, {200, 100}}},
    {"StretchedWithAnInset",
     {1080, 1920},
     {},
     {.anchorMin = {0, 0, 0}, .anchorMax = {1, 1, 0}, .size = {-40, -40, 0}},
     {{20, 20}, {1040, 1880}}},
    {"StretchedAcrossTheTop",
     {1080, 1920},
     {},
     {.anchorMin = {0, 0, 0}, .anchorMax = {1, 0, 0}, .pivot = {0.5f, 0, 0}, .size = {0, 150, 0}},
     {{0, 0}, {1080, 150}}},
    {"StretchedSpanPlusSizeOffCentrePivot",
     {1080, 1920},
     {},
     {.anchorMin = {0.25f, 0, 0}, .anchorMax = {0.75f, 0, 0}, .pivot = {0, 0, 0}, .size = {60, 100, 0}},
     {{270, 0}, {600, 100}}},
    {"ScreenTwiceTheReference", {2160, 3840}, {}, At({20, 30}, {100, 50}), {{40, 60}, {200, 100}}},
    {"WiderScreenKeepsTheScaleAndAnchorsToItsEdge",
     {2160, 1920},
     {},
     {.anchorMin = {1, 1, 0}, .anchorMax = {1, 1, 0}, .pivot = {1, 1, 0}, .size = {100, 50, 0}},
     {{2060, 1870}, {100, 50}}},
    {"ShorterScreenScalesDown", {1080, 960}, {}, FullScreen(), {{0, 0}, {1080, 960}}},
    {"NestedInTheParentsCorner",
     {1080, 1920},
     At({100, 200}, {400, 300}),
     {.anchorMin = {1, 1, 0}, .anchorMax = {1, 1, 0}, .pivot = {1, 1, 0}, .size = {50, 50, 0}},
     {{450, 450}, {50, 50}}},
    {"NestedAndStretchedOnABiggerScreen",
     {2160, 3840},
     At({100, 200}, {400, 300}),
     {.anchorMin = {0, 0, 0}, .anchorMax = {1, 1, 0}, .size = {-20, -20, 0}},
     {{220, 420}, {760, 560}}},
};

class Layout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, PlacesTheRectOnTheScreen) {
  const LayoutCase& c = GetParam();
  // Sizes the canvas before the elements exist. ScreenRect then has to work from the current
  // canvas size, as no further layout is asked for.
  canvas.GetComponent<engine::UiCanvas>()->Layout(c.screen);
  // With no parent in the case, Element hangs the object directly under the canvas.
  SceneObject* parent = c.parent ? &Element("Parent", *c.parent) : nullptr;
  const PixelRect rect = Element("Element", c.element, parent).GetComponent<UiRect>()->ScreenRect();
  // Compared with a small tolerance, since scales, anchors and pivots are multiplied as floats.
  EXPECT_FLOAT_EQ(rect.min.x, c.expected.min.x);
  EXPECT_FLOAT_EQ(rect.min.y, c.expected.min.y);
  EXPECT_FLOAT_EQ(rect.size.x, c.expected.size.x);
  EXPECT_FLOAT_EQ(rect.size.y, c.expected.size.y);
}

// The name of each case ends up in the test's name, so it has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, Layout, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, AnObjectWithoutARectFillsItsParent) {
  SceneObject& panel = Element("Panel", At({100, 200}, {400, 300}));
  // Has a transform but no UiRect, so the full stretch of Child must come out as Panel's rect and
  // not as the whole screen.
  SceneObject& plain = engine.CreateObject("Plain", &panel.GetTransform());
  const PixelRect rect = Element("Child", FullScreen(), &plain).GetComponent<UiRect>()->ScreenRect();
  EXPECT_EQ(rect, (PixelRect{{100, 200}, {400, 300}}));
}

TEST_F(UiFixture, ARectOutsideEveryCanvasIsEmpty) {
  // Created without a parent, so there is no canvas above it to give a scale or a size. The empty
  // rect does not even contain its own corner (0, 0).
  auto& rect = engine.CreateObject("Loose").AddComponent<UiRect>();
  EXPECT_EQ(rect.ScreenRect(), PixelRect{});
  EXPECT_FALSE(rect.Contains({0, 0}));
}

// A bar 200 long to the right of its pivot, at the screen's centre.
RectLayout Bar(float rotation) { return {.pivot = {0, 0.5f, 0}, .size = {200, 20, 0}, .rotation = rotation}; }

TEST_F(UiFixture, APositiveRotationTurnsCounterClockwise) {
  // Unturned, the bar covers x 540 to 740 and y 950 to 970. A quarter turn about its left end puts
  // it at y 760 to 960, since y grows downwards and up is negative.
  auto& bar = *Element("Bar", Bar(90)).GetComponent<UiRect>();
  const Vec2 pivot{540, 960};
  EXPECT_TRUE(bar.Contains(pivot + Vec2(0, -150))) << "turned up";
  EXPECT_FALSE(bar.Contains(pivot + Vec2(0, 150))) << "not down";
  EXPECT_FALSE(bar.Contains(pivot + Vec2(150, 0))) << "no longer along its unturned length";
  // Replaces the rotation instead of adding to it: 90 with -90 added would be 0, and the bar would
  // lie along x again.
  bar.SetRotationDegrees(-90);
  EXPECT_TRUE(bar.Contains(pivot + Vec2(0, 150)));
}

TEST_F(UiFixture, ARotatedSquareCoversADiamond) {
  auto& square = *Element("Square", {.size = {100, 100, 0}, .rotation = 45}).GetComponent<UiRect>();
  const Vec2 centre{540, 960};
  // This point is about 64 px from the centre along a diagonal, where the turned square reaches
  // just 50 px.
  EXPECT_FALSE(square.Contains(centre + Vec2(45, 45))) << "a corner of the unturned square";
  // The tips lie 50 * sqrt(2), about 71 px, from the centre, so 65 is inside although the unturned
  // square ends at 50.
  EXPECT_TRUE(square.Contains(centre + Vec2(65, 0))) << "a tip of the diamond";
  EXPECT_TRUE(square.Contains(centre + Vec2(0, -65)));
}

TEST_F(UiFixture, ChildrenTurnWithTheirParent) {
  SceneObject& hub = Element("Hub", {.size = {100, 100, 0}, .rotation = 90});
  // Hangs off the hub's right edge; with the hub turned a quarter it points up from its top edge.
  auto& arm =
      *Element("Arm",
               {.anchorMin = {1, 0.5f, 0}, .anchorMax = {1, 0.5f, 0}, .pivot = {0, 0.5f, 0}, .size = {100, 20, 0}},
               &hub)
           .GetComponent<UiRect>();
  // The arm has no rotation of its own, so all 90 degrees come from the hub.
  EXPECT_FLOAT_EQ(arm.WorldRotationDegrees(), 90);
  // The arm starts at the hub's turned edge, at y 910, and runs up to 810, so y 850 is inside it.
  EXPECT_TRUE(arm.Contains({540, 960 - 50 - 60}));
  // The arm would cover this point if the hub were not turned: x 590 to 690 along y 960.
  EXPECT_FALSE(arm.Contains({540 + 50 + 60, 960}));
  const PixelRect rect = arm.ScreenRect();
  // ScreenRect moves with the parent's turn but is not turned itself. The tolerance allows for
  // rounding in the sine and cosine.
  EXPECT_NEAR(rect.min.x, 540, 1e-3);  // the unturned rect starts at its pivot, the hub's top middle
  EXPECT_NEAR(rect.min.y, 960 - 50 - 10, 1e-3);

  arm.SetWorldRotationDegrees(-30);
  EXPECT_FLOAT_EQ(arm.WorldRotationDegrees(), -30);
  // The world angle is the parent's plus its own, so -30 under a hub at 90 is stored as -30 - 90 =
  // -120.
  EXPECT_FLOAT_EQ(arm.rotation, -120);
}

}  // namespace
}  // namespace uitest
