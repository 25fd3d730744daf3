// Frames drawn offscreen and read back: the scene's colours, shading, blending and camera, the
// UI's rects, rotation, opacity and sprites, the flag effects, and the level as the game builds it.
#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>

#include "app/GameSession.h"
#include "app/window/FrameRenderer.h"
#include "app/window/SceneLook.h"
#include "app/window/Screenshot.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/SceneLoader.h"
#include "engine/mesh/Camera.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/DisplayGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "presentation/SimpleMeshesCombine.h"
#include "tests/app/window/GlTestContext.h"
#include "tests/app/window/ScreenPoint.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Vec2;
using engine::Vec3;
using window_test::Near;
using window_test::Rgb;
using window_test::ScreenPoint;
using window_test::ToRgb;
using zelvorn_window::FrameRenderer;
using zelvorn_window::SceneRenderer;

// AddCamera gives this colour to the camera and Backdrop computes its expected pixels from it, so
// both have to read the same constant.
constexpr Color kBackground{0.2f, 0.3f, 0.4f, 1.0f};

using zelvorn_window::Lit;

// Source-over blending onto a surface taken as opaque, which is why the result's alpha is 1. White
// at alpha 0.5 over a red of 0.2 gives 0.5 * 1 + 0.5 * 0.2 = 0.6.
Color Over(Color top, Color below) {
  const auto mix = [&](float t, float b) { return t * top.a + b * (1.0f - top.a); };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1.0f};
}

// Each test fills its own engine with objects, makes a FrameRenderer on the `assets` folder, calls
// Draw and reads pixels back from the framebuffer that GlTestContext keeps bound.
class FrameRendererTest : public window_test::GlTestContext {
 protected:
  void SetUp() override {
    GlTestContext::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be asked about again
    // before going on here.
    if (IsSkipped()) return;
    // stbi_write_png does not create folders, so the sprite test needs this one to exist already.
    fs::create_directories(assets / "sprites");
  }

  // The camera keeps its default transform. The tests count on it standing at the origin and
  // looking along +z: a cube at z = 8 is seen and one at z = -8 is not.
  engine::Camera& AddCamera() {
    auto& camera = engine.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.background = kBackground;
    return camera;
  }
  // The filter keeps its default mesh, which the tests take to be a unit cube, with its front face
  // half a unit nearer than `position`. The renderer is returned so that a test can still change
  // its surface or visibility before drawing.
  engine::MeshRenderer& Cube(const std::string& name, Vec3 position, Color color, bool translucent = false) {
    engine::SceneObject& object = engine.CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<engine::MeshFilter>();
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.color = color;
    renderer.translucent = translucent;
    return renderer;
  }
  // Made on the first call and shared by later elements. Its reference size equals the
  // framebuffer's, so the tests can give offsets and sizes directly in px.
  engine::SceneObject& Canvas() {
    if (!canvas) {
      canvas = &engine.CreateObject("Canvas");
      canvas->AddComponent<engine::UiCanvas>().referenceSize = {Size(), 0};
    }
    return *canvas;
  }
  // A UI element of `size` px centred at `centre` px.
  engine::SceneObject& Element(const std::string& name, Vec2 centre, Vec2 size, float rotation = 0.0f) {
    engine::SceneObject& object = engine.CreateObject(name, &Canvas().GetTransform());
    auto& rect = object.AddComponent<engine::UiRect>();
    // With both anchors on one corner the rect does not stretch with the canvas: `offset` alone
    // places it and `size` alone sizes it.
    rect.anchorMin = rect.anchorMax = {0, 0, 0};
    rect.offset = {centre, 0};
    rect.size = {size, 0};
    rect.rotation = rotation;
    return object;
  }
  engine::Image& Rect(const std::string& name, Vec2 centre, Vec2 size, Color color, float rotation = 0.0f) {
    auto& image = Element(name, centre, size, rotation).AddComponent<engine::Image>();
    image.color = color;
    return image;
  }

  void Draw(FrameRenderer& renderer, float seconds = 0.0f) { renderer.Draw(engine, Size(), seconds); }
  // The backdrop a camera with kBackground leaves at screen point `p` (px, y down).
  static Color Backdrop(Vec2 p) {
    // Takes the centre of the pixel that PixelAt would read, then turns y over because BackdropAt
    // gets it running up. Point (270, 480) becomes 270.5 / 540 = 0.501 across and 1 - 480.5 / 960
    // = 0.4995 up.
    const Vec2 centre = glm::floor(p) + 0.5f;
    return zelvorn_window::BackdropAt(kBackground, centre.x / Size().x, 1.0f - centre.y / Size().y);
  }

  // Has to stay declared before `assets`, which is initialised from its path; members are built in
  // the order they are declared.
  engine::test::TempFolder temp;
  const fs::path assets = temp.Path();
  engine::Engine engine;
  // Null until Canvas() first runs; afterwards it points at an object made by `engine`.
  engine::SceneObject* canvas = nullptr;
};

TEST_F(FrameRendererTest, CubesShowInTheirLitColourWhereTheCameraSeesThem) {
  const engine::Camera& camera = AddCamera();
  Cube("Right", {2, 0, 8}, {0.9f, 0.1f, 0.1f, 1});
  Cube("Up", {0, 2, 8}, {0.1f, 0.9f, 0.1f, 1});
  Cube("Behind", {0, 0, -8}, {1, 1, 1, 1});
  FrameRenderer renderer(assets, false);
  Draw(renderer);

  const auto view = zelvorn_window::ViewOf(camera, Size().x / Size().y);
  // The cube's centre is projected, but the pixel shows its front face: the line from the camera
  // to (2, 0, 8) crosses z = 7.5 at x = 1.875, inside the face's 1.5 to 2.5.
  const Vec2 right = *ScreenPoint(view, {2, 0, 8}, Size());
  const Vec2 up = *ScreenPoint(view, {0, 2, 8}, Size());
  EXPECT_GT(right.x, Size().x / 2);
  // Screen y runs down, so a cube higher in the world has the smaller y.
  EXPECT_LT(up.y, Size().y / 2);
  // The face turned towards the camera is the one drawn: its outward normal is -z.
  EXPECT_TRUE(Near(PixelAt(right), ToRgb(Lit({0.9f, 0.1f, 0.1f, 1}, {0, 0, -1})), 2));
  EXPECT_TRUE(Near(PixelAt(up), ToRgb(Lit({0.1f, 0.9f, 0.1f, 1}, {0, 0, -1})), 2));
  EXPECT_TRUE(Near(PixelAt(0, 0), ToRgb(Backdrop({0, 0})), 2)) << "nothing behind the camera shows";
  // The cube at (0, 0, -8) lies on the view axis, so a projection that let it through would put it
  // here, at the middle of the frame.
  EXPECT_TRUE(Near(PixelAt(Size() / 2.0f), ToRgb(Backdrop(Size() / 2.0f)), 2));
}

TEST_F(FrameRendererTest, TranslucentRenderersBlendOverWhatIsBehindThemAndHiddenOnesVanish) {
  const engine::Camera& camera = AddCamera();
  // Made first, drawn last: translucent renderers wait for every opaque one.
  Cube("Glass", {-2, 0, 8}, {0.1f, 0.2f, 1.0f, 0.5f}, true);
  Cube("Wall", {-2, 0, 10}, {1, 1, 1, 1});
  Cube("Hidden", {2, 0, 8}, {1, 0, 0, 1}).visible = false;
  FrameRenderer renderer(assets, false);
  Draw(renderer);

  const auto view = zelvorn_window::ViewOf(camera, Size().x / Size().y);
  const Color wall = Lit({1, 1, 1, 1}, {0, 0, -1});
  // The alpha has to come through Lit unchanged, since Over takes its mixing share from it.
  const Color glass = Lit({0.1f, 0.2f, 1.0f, 0.5f}, {0, 0, -1});
  // Both cubes lie under this one pixel: the line through (-2, 0, 8) meets the glass at z = 7.5, x
  // = -1.875, and goes on to the wall's front at z = 9.5, x = -2.375, just inside its edge at
  // -2.5. Glass drawn before the wall could not have mixed with the wall's colour.
  EXPECT_TRUE(Near(PixelAt(*ScreenPoint(view, {-2, 0, 8}, Size())), ToRgb(Over(glass, wall)), 3));
  const Vec2 hidden = *ScreenPoint(view, {2, 0, 8}, Size());
  EXPECT_TRUE(Near(PixelAt(hidden), ToRgb(Backdrop(hidden)), 2));
}

// The preview stands inside a zone exactly when a tap would lose there: its outline must show
// through the zone, whatever the zone's colour.
TEST_F(FrameRendererTest, AGhostsOutlineShowsThroughTheZoneItStandsIn) {
  const engine::Camera& camera = AddCamera();
  // The striped zone is even solid and a little nearer than the ghost.
  for (const engine::MeshSurface zone : {engine::MeshSurface::Stripes, engine::MeshSurface::Checker}) {
    const bool solid = zone == engine::MeshSurface::Stripes;
    // Front faces stand half a unit before the centres, so the solid zone's is at z = 7.3 and the
    // ghost's near 7.5. A plain depth test would drop the outline there. The checkered zone shares
    // the ghost's centre and is blended instead.
    engine::MeshRenderer& zoneRenderer =
        Cube("Zone", {0, 0, solid ? 7.8f : 8.0f}, {0.92f, 0.16f, 0.2f, solid ? 1.0f : 0.55f}, !solid);
    zoneRenderer.surface = zone;
    engine::MeshRenderer& ghost = Cube("Preview", {0, 0, 8}, {1, 1, 1, 0.4f}, true);
    ghost.surface = engine::MeshSurface::Ghost;
    FrameRenderer renderer(assets, false);
    Draw(renderer);
    const auto view = zelvorn_window::ViewOf(camera, Size().x / Size().y);
    // Just inside the edge of the ghost's front face, which breathes between 1 and 1.06 times a cube.
    const Vec2 edge = *ScreenPoint(view, {0.45f, 0, 7.5f}, Size());
    const Rgb outline = PixelAt(edge);
    // The darkest channel is tested because the zone's own red is already high (0.92), while its
    // green and blue are only 0.16 and 0.2; near-white in all three can come only from the
    // outline.
    EXPECT_GT(std::min({outline.r, outline.g, outline.b}), 225) << "zone " << static_cast<int>(zone);
    zoneRenderer.Object().Remove();
    ghost.Object().Remove();
    // Both cubes leave before the next round puts new ones in the same place, or the old zone
    // would still be in the picture. The frame lasts zero seconds, so no time passes between
    // rounds.
    engine.Frame(0.0f);
  }
}

// Level authors merge walls of cubes into one mesh: the merged wall must look as the cubes did,
// the edges between them included.
TEST_F(FrameRendererTest, CubesMergedIntoOneMeshLookAsTheyDidApart) {
  // The turned camera sees the front faces at a slant, so the comparison does not rest on one
  // straight-on view.
  AddCamera().GetTransform().SetRotation(engine::RotationFromEulerDegrees({10, -10, 0}));
  engine::SceneObject& walls = engine.CreateObject("Walls");
  walls.GetTransform().SetPosition({-1.5f, -0.5f, 8});
  walls.AddComponent<engine::MeshFilter>().mesh = "";
  // The same colour as the pieces below, so the wall can be compared before and after merging.
  walls.AddComponent<engine::MeshRenderer>().color = {0.9f, 0.7f, 0.2f, 1};
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& piece = engine.CreateObject("Wall " + std::to_string(i), &walls.GetTransform());
    // The pieces sit at (0, 0), (1, 1) and (2, 0), so neighbours touch along a single edge and
    // form the inside corners that the tolerance below allows for.
    piece.GetTransform().SetLocalPosition({static_cast<float>(i), static_cast<float>(i % 2), 0});
    piece.AddComponent<engine::MeshFilter>();
    piece.AddComponent<engine::MeshRenderer>().color = {0.9f, 0.7f, 0.2f, 1};
  }
  FrameRenderer renderer(assets, false);
  // Draws the current scene and samples a fixed grid over the middle of the frame: 46 rows by 39
  // columns, 1794 pixels. Both pictures use the same grid, so equal indices mean equal places.
  const auto picture = [&] {
    Draw(renderer);
    std::vector<Rgb> pixels;
    for (int y = kHeight / 3; y < 2 * kHeight / 3; y += 7)
      for (int x = kWidth / 4; x < 3 * kWidth / 4; x += 7) pixels.push_back(PixelAt(x, y));
    return pixels;
  };
  const std::vector<Rgb> apart = picture();
  // The renderer has already drawn the pieces apart by now, so it also has to pick up a mesh that
  // changes between two draws.
  walls.AddComponent<Zelvorn::SimpleMeshesCombine>().MergeChildMeshes();
  const std::vector<Rgb> merged = picture();
  ASSERT_EQ(apart.size(), merged.size());
  int differing = 0;
  for (size_t i = 0; i < apart.size(); ++i) differing += Near(apart[i], merged[i], 3) ? 0 : 1;
  // Only the inside corner between the middle cube and its neighbours is shaded apart, not merged.
  EXPECT_LT(differing, static_cast<int>(apart.size() / 100)) << differing << " of " << apart.size() << " differ";
}

TEST_F(FrameRendererTest, WithoutACameraOnlyTheUiIsDrawn) {
  Cube("Lonely", {0, 0, 0}, {1, 0, 0, 1});
  Rect("Badge", {100, 100}, {50, 50}, {0, 1, 0, 1});
  FrameRenderer renderer(assets, false);
  Draw(renderer);
  // With no camera there is no camera background to shade, so one flat colour is expected instead
  // of Backdrop.
  EXPECT_TRUE(Near(PixelAt(Size() / 2.0f), ToRgb(SceneRenderer::kNoCameraBackground), 1));
  EXPECT_TRUE(Near(PixelAt(100, 100), {0, 255, 0}, 1));
}

TEST_F(FrameRendererTest, UiRectsKeepTheirColourOpacityAndRotation) {
  AddCamera();
  Rect("Solid", {100, 100}, {80, 80}, {1, 0.5f, 0, 1});
  Rect("Faint", {300, 100}, {80, 80}, {1, 1, 1, 1}).Object().AddComponent<engine::DisplayGroup>().opacity = 0.5f;
  // A 300 x 40 bar turned a quarter turn stands upright about its centre.
  Rect("Bar", {270, 600}, {300, 40}, {0, 0, 1, 1}, 90.0f);
  FrameRenderer renderer(assets, false);
  Draw(renderer);

  // A green of 0.5 is 127.5 of 255, so the tolerance of 1 accepts rounding either way.
  EXPECT_TRUE(Near(PixelAt(100, 100), {255, 128, 0}, 1));
  EXPECT_TRUE(Near(PixelAt(300, 100), ToRgb(Over({1, 1, 1, 0.5f}, Backdrop({300, 100}))), 2));
  // Turned, the bar covers x 250 to 290 and y 450 to 750; unturned it would cover x 120 to 420 and
  // y 580 to 620. (270, 480) lies only in the first and (390, 600) only in the second.
  EXPECT_TRUE(Near(PixelAt(270, 600 - 120), {0, 0, 255}, 1)) << "inside only once turned";
  EXPECT_TRUE(Near(PixelAt(270 + 120, 600), ToRgb(Backdrop({270 + 120, 600})), 2)) << "inside only if not turned";
}

TEST_F(FrameRendererTest, TheBrokenScreenShowsOnlyWhileItsFlagIsOn) {
  AddCamera();
  engine::SceneObject& panel = Element("Broken Screen", Size() / 2.0f, Size());
  panel.AddComponent<engine::Image>().sprite = "broken-screen";
  auto& controller = panel.AddComponent<engine::AnimationController>();
  controller.flags = {{"BrokenScreen", false}};
  // The crack's impact point, a little right of and above the centre, is always drawn bright.
  const Vec2 impact{0.62f * Size().x, 0.40f * Size().y};
  FrameRenderer renderer(assets, false);
  Draw(renderer, 1.0f);
  // The panel's image fills the frame even now, so the plain backdrop here shows that the flag,
  // not the image's presence, decides.
  EXPECT_TRUE(Near(PixelAt(impact), ToRgb(Backdrop(impact)), 2));
  // No engine frame runs between this and the next draw, so the picture has to follow the
  // controller's flag directly.
  controller.SetFlag("BrokenScreen", true);
  Draw(renderer, 1.0f);
  const Rgb shown = PixelAt(impact);
  EXPECT_GT(shown.r, 200);
  EXPECT_GT(shown.g, 200);
}

TEST_F(FrameRendererTest, SpritesComeFromPngFilesAndAMissingOneIsAPlainRect) {
  AddCamera();
  const unsigned char magenta[] = {255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255};
  // The last argument is the row stride: 2 pixels of 4 bytes make 8. The file is written before
  // the renderer exists, so it is there whenever the sprite is first looked up.
  ASSERT_TRUE(stbi_write_png((assets / "sprites" / "badge.png").c_str(), 2, 2, 4, magenta, 8));
  Rect("Badge", {100, 100}, {60, 60}, {1, 1, 1, 1}).sprite = "badge";
  Rect("Tinted", {200, 100}, {60, 60}, {1, 0, 0, 1}).sprite = "badge";
  Rect("Missing", {300, 100}, {60, 60}, {0, 1, 1, 1}).sprite = "no-such-sprite";
  FrameRenderer renderer(assets, false);
  Draw(renderer);
  EXPECT_TRUE(Near(PixelAt(100, 100), {255, 0, 255}, 1));
  EXPECT_TRUE(Near(PixelAt(200, 100), {255, 0, 0}, 1)) << "the image's colour tints its sprite";
  EXPECT_TRUE(Near(PixelAt(300, 100), {0, 255, 255}, 1));
}

TEST_F(FrameRendererTest, AScreenshotHoldsWhatWasDrawnTopRowFirst) {
  AddCamera();
  // Covers 0 to 40 px both ways, in the top left corner only, so an image saved upside down would
  // miss it at (20, 20).
  Rect("Corner", {20, 20}, {40, 40}, {1, 0, 0, 1});
  FrameRenderer renderer(assets, false);
  Draw(renderer);
  std::string error;
  const fs::path file = assets / "shot.png";
  ASSERT_TRUE(zelvorn_window::WriteScreenshot(file, Size(), error)) << error;
  int width = 0, height = 0, channels = 0;
  // Asking for 3 channels fixes the pixel layout whatever the file holds; `channels` reports the
  // file's own count and is not used for indexing.
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, kHeight);
  const auto at = [&](int x, int y) {
    // Rows are packed without padding, so pixel (20, 20) starts at byte (20 * 540 + 20) * 3 =
    // 32460.
    const stbi_uc* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
    return Rgb{p[0], p[1], p[2]};
  };
  EXPECT_TRUE(Near(at(20, 20), {255, 0, 0}, 0));
  // PNG is lossless, so file and framebuffer must agree exactly, here near the bottom as well as
  // the top.
  EXPECT_TRUE(Near(at(20, kHeight - 20), PixelAt(20, kHeight - 20), 0));
  stbi_image_free(pixels);
  // A folder that does not exist has to be reported as a failure through the return value.
  EXPECT_FALSE(zelvorn_window::WriteScreenshot(assets / "no-such-folder" / "shot.png", Size(), error));
}

// The first level as the game builds it, drawn once the loading screen has gone (the tutorial
// already finished): its kill zones and its win zone told apart by their patterns.
class LevelFrame : public window_test::GlTestContext {
 protected:
  // Brightness (0..765) of the pixels on a small cross around `centre`, `reach` px each way.
  static std::vector<int> Brightness(Vec2 centre, float reach) {
    std::vector<int> out;
    // Nine steps on each axis give 18 samples, the centre counted twice, so that both tones of a
    // pattern are likely to be met.
    for (int i = -4; i <= 4; ++i)
      for (const Vec2 d : {Vec2(i * reach / 4, 0), Vec2(0, i * reach / 4)}) {
        const Rgb p = PixelAt(centre + d);
        out.push_back(p.r + p.g + p.b);
      }
    return out;
  }
};

TEST_F(LevelFrame, KillZonesShowStripesAndTheWinZoneACheckerboard) {
  const engine::test::TempFolder data;
  // Progress is written into the session's data folder before Start, so that the game opens on the
  // wanted level.
  engine::Preferences stored = engine::Preferences::Open(data.Path() / "prefs.sqlite3");
  stored.SetInt("state", 1);
  stored.SetInt("Levels_Levels_System", 6);  // level 7: kill zones at its corners, off the preview's cells
  zelvorn_app::SessionOptions options;
  options.dataDir = data.Path();
  std::string error;
  auto session = zelvorn_app::GameSession::Start(options, error);
  ASSERT_TRUE(session) << error;
  engine::Engine& engine = session->GetEngine();
  {
    // The renderer lives in a block of its own, so it is gone before the session finishes.
    FrameRenderer renderer(engine::Assets(engine).Root(), false);
    // 100 frames of 1/60 s are about 1.7 s of game time. Each frame is drawn too, so the
    // renderer's clock advances with the session's.
    for (int frame = 0; frame < 100; ++frame) {
      session->Frame(1.0f / 60.0f);
      renderer.Draw(engine, Size(), 1.0f / 60.0f);
    }
    const engine::Camera* camera = engine.FindFirstActive<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const auto view = zelvorn_window::ViewOf(*camera, Size().x / Size().y);
    for (const char* name : {"Kill Zone 0", "Win Zone 0"}) {
      // The stored level number counts from 0, hence 6 above and "Level 7" here.
      const engine::SceneObject* zone = engine.Find(std::string("/Level Holder/Level 7/") + name);
      ASSERT_NE(zone, nullptr);
      const Vec3 centre = zone->GetTransform().Position();
      const auto where = ScreenPoint(view, centre - Vec3(0, 0, 0.5f), Size());
      // A second point on the zone's front face, 0.3 units below its centre. Its distance in px
      // from `where` becomes the reach of the cross, which so scales with the zone's size on
      // screen.
      const auto aside = ScreenPoint(view, centre - Vec3(0, 0.3f, 0.5f), Size());
      ASSERT_TRUE(where && aside);
      // A zone centred within 20 px of the frame's edge, or beyond it, is passed over, since its
      // samples could fall outside the framebuffer.
      if (!glm::all(glm::greaterThan(*where, Vec2(20))) || !glm::all(glm::lessThan(*where, Size() - 20.0f))) continue;
      const std::vector<int> shades = Brightness(*where, glm::distance(*where, *aside));
      const auto [dark, light] = std::minmax_element(shades.begin(), shades.end());
      EXPECT_GT(*light - *dark, 120) << name << ": a pattern, not one flat colour";
      // rfind from position 0 can match only at the start, so this is a prefix test. On the 0 to
      // 765 scale, 600 averages 200 a channel and 150 averages 50.
      if (std::string(name).rfind("Win Zone", 0) == 0)
        EXPECT_GT(*light, 600) << "its checkerboard has near-white squares";
      else
        EXPECT_LT(*dark, 150) << "its stripes are nearly black";
    }
  }
  session->Finish();
}

}  // namespace
