// Frames drawn offscreen and read back: the scene's colours, shading, blending and camera, the
// UI's rects, rotation, opacity and sprites, the flag effects, and the level as the game builds it.
#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>

#include "app/GameSession.h"
#include "app/window/FrameRenderer.h"
#include "app/window/Screenshot.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/mesh/Camera.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/ui/DisplayGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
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

constexpr Color kBackground{0.2f, 0.3f, 0.4f, 1.0f};

// The shade our light gives a face with outward normal `normal`, as the shader computes it.
Color Lit(Color color, Vec3 normal) {
  const float wrapped = glm::dot(normal, glm::normalize(SceneRenderer::kTowardLight)) * 0.5f + 0.5f;
  const float light = SceneRenderer::kAmbient + (1.0f - SceneRenderer::kAmbient) * wrapped * wrapped;
  return {color.r * light, color.g * light, color.b * light, color.a};
}

Color Over(Color top, Color below) {
  const auto mix = [&](float t, float b) { return t * top.a + b * (1.0f - top.a); };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1.0f};
}

class FrameRendererTest : public window_test::GlTestContext {
 protected:
  void SetUp() override {
    GlTestContext::SetUp();
    if (IsSkipped()) return;
    fs::create_directories(assets / "sprites");
  }

  engine::Camera& AddCamera() {
    auto& camera = engine.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.background = kBackground;
    return camera;
  }
  engine::MeshRenderer& Cube(const std::string& name, Vec3 position, Color color, bool translucent = false) {
    engine::SceneObject& object = engine.CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<engine::MeshFilter>();
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.color = color;
    renderer.translucent = translucent;
    return renderer;
  }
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

  engine::test::TempFolder temp;
  const fs::path assets = temp.Path();
  engine::Engine engine;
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
  const Vec2 right = *ScreenPoint(view, {2, 0, 8}, Size());
  const Vec2 up = *ScreenPoint(view, {0, 2, 8}, Size());
  EXPECT_GT(right.x, Size().x / 2);
  EXPECT_LT(up.y, Size().y / 2);
  // The face turned towards the camera is the one drawn: its outward normal is -z.
  EXPECT_TRUE(Near(PixelAt(right), ToRgb(Lit({0.9f, 0.1f, 0.1f, 1}, {0, 0, -1})), 2));
  EXPECT_TRUE(Near(PixelAt(up), ToRgb(Lit({0.1f, 0.9f, 0.1f, 1}, {0, 0, -1})), 2));
  EXPECT_TRUE(Near(PixelAt(0, 0), ToRgb(kBackground), 1)) << "nothing behind the camera shows";
  EXPECT_TRUE(Near(PixelAt(Size() / 2.0f), ToRgb(kBackground), 1));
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
  const Color glass = Lit({0.1f, 0.2f, 1.0f, 0.5f}, {0, 0, -1});
  EXPECT_TRUE(Near(PixelAt(*ScreenPoint(view, {-2, 0, 8}, Size())), ToRgb(Over(glass, wall)), 3));
  EXPECT_TRUE(Near(PixelAt(*ScreenPoint(view, {2, 0, 8}, Size())), ToRgb(kBackground), 1));
}

TEST_F(FrameRendererTest, WithoutACameraOnlyTheUiIsDrawn) {
  Cube("Lonely", {0, 0, 0}, {1, 0, 0, 1});
  Rect("Badge", {100, 100}, {50, 50}, {0, 1, 0, 1});
  FrameRenderer renderer(assets, false);
  Draw(renderer);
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

  EXPECT_TRUE(Near(PixelAt(100, 100), {255, 128, 0}, 1));
  EXPECT_TRUE(Near(PixelAt(300, 100), ToRgb(Over({1, 1, 1, 0.5f}, kBackground)), 2));
  EXPECT_TRUE(Near(PixelAt(270, 600 - 120), {0, 0, 255}, 1)) << "inside only once turned";
  EXPECT_TRUE(Near(PixelAt(270 + 120, 600), ToRgb(kBackground), 1)) << "inside only if not turned";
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
  EXPECT_TRUE(Near(PixelAt(impact), ToRgb(kBackground), 1));
  controller.SetFlag("BrokenScreen", true);
  Draw(renderer, 1.0f);
  const Rgb shown = PixelAt(impact);
  EXPECT_GT(shown.r, 200);
  EXPECT_GT(shown.g, 200);
}

TEST_F(FrameRendererTest, SpritesComeFromPngFilesAndAMissingOneIsAPlainRect) {
  AddCamera();
  const unsigned char magenta[] = {255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255};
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
  Rect("Corner", {20, 20}, {40, 40}, {1, 0, 0, 1});
  FrameRenderer renderer(assets, false);
  Draw(renderer);
  std::string error;
  const fs::path file = assets / "shot.png";
  ASSERT_TRUE(zelvorn_window::WriteScreenshot(file, Size(), error)) << error;
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, kHeight);
  const auto at = [&](int x, int y) {
    const stbi_uc* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
    return Rgb{p[0], p[1], p[2]};
  };
  EXPECT_TRUE(Near(at(20, 20), {255, 0, 0}, 0));
  EXPECT_TRUE(Near(at(20, kHeight - 20), PixelAt(20, kHeight - 20), 0));
  stbi_image_free(pixels);
  EXPECT_FALSE(zelvorn_window::WriteScreenshot(assets / "no-such-folder" / "shot.png", Size(), error));
}

// The first level as the game builds it, drawn after a few frames.
class LevelFrame : public window_test::GlTestContext {};

TEST_F(LevelFrame, KillZonesShowInTheirColourWhereTheyStandOverTheCameraBackground) {
  const engine::test::TempFolder data;
  zelvorn_app::SessionOptions options;
  options.dataDir = data.Path();
  std::string error;
  auto session = zelvorn_app::GameSession::Start(options, error);
  ASSERT_TRUE(session) << error;
  engine::Engine& engine = session->GetEngine();
  {
    FrameRenderer renderer(engine.Assets().Root(), false);
    for (int frame = 0; frame < 10; ++frame) {
      session->Frame(1.0f / 60.0f);
      renderer.Draw(engine, Size(), 1.0f / 60.0f);
    }
    const engine::Camera* camera = engine.FindFirstActive<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const auto view = zelvorn_window::ViewOf(*camera, Size().x / Size().y);
    const engine::SceneObject* zone = engine.Find("/Level Holder/Level 1/Kill Zone 2");
    ASSERT_NE(zone, nullptr);
    const auto where = ScreenPoint(view, zone->GetTransform().Position(), Size());
    ASSERT_TRUE(where);
    ASSERT_TRUE(glm::all(glm::greaterThan(*where, Vec2(0))) && glm::all(glm::lessThan(*where, Size())));
    const Color zoneColor = zone->GetComponent<engine::MeshRenderer>()->color;
    EXPECT_TRUE(Near(PixelAt(*where), ToRgb(Over(Lit(zoneColor, {0, 0, -1}), camera->background)), 3));
    EXPECT_TRUE(Near(PixelAt(2, kHeight - 3), ToRgb(camera->background), 1));
  }
  session->Finish();
}

}  // namespace
