// Mesh filters and renderers as scene files and code set them.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/mesh/BuiltinMesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/MeshTypes.h"
#include "engine/platform/Log.h"

using engine::BuiltinMesh;
using engine::MeshFilter;
using engine::MeshRenderer;

namespace {

class MeshComponents : public ::testing::Test {
 protected:
  // The mesh types must be registered before the load, because the scene file names them. If the
  // load fails, the ASSERT ends SetUp and GoogleTest skips the test body.
  void SetUp() override {
    engine::RegisterMeshTypes();
    ASSERT_TRUE(engine::Scenes(engine).LoadNow("scenes/meshes.json"));
    buildLog = log.Lines();
  }
  // Both helpers dereference without a check, so the path must exist in the fixture scene and
  // carry that component.
  MeshFilter& FilterOf(const char* path) { return *engine.Find(path)->GetComponent<MeshFilter>(); }
  MeshRenderer& RendererOf(const char* path) { return *engine.Find(path)->GetComponent<MeshRenderer>(); }

  engine::Engine engine{{.assetsFolder = ZELVORN_SOURCE_DIR "/tests/engine/mesh/fixtures",
                         .dataFolder = {},  // a fresh temporary one
                         .schemaFile = ZELVORN_SOURCE_DIR "/assets/schema/scene.schema.json"}};
  // Declared after the engine, so it captures from the end of the engine's construction and is
  // already in place when SetUp loads the scene.
  engine::LogCapture log;
  std::vector<engine::LogLine> buildLog;  // what building the scene logged
};

TEST_F(MeshComponents, FilterResolvesTheBuiltinItNames) {
  EXPECT_EQ(FilterOf("/Ball").SharedMesh(), BuiltinMesh("sphere"));
  EXPECT_EQ(FilterOf("/Plain").SharedMesh(), BuiltinMesh("cube")) << "the default";
  EXPECT_EQ(FilterOf("/Empty").SharedMesh(), nullptr);

  MeshFilter& ball = FilterOf("/Ball");
  ball.mesh = "cube";
  EXPECT_EQ(ball.SharedMesh(), BuiltinMesh("cube")) << "a new name takes effect";
}

// The name is looked up as the scene is built, so the error comes then, once.
TEST_F(MeshComponents, UnknownNameGivesNoMeshAndOneErrorWhenBuilt) {
  const std::vector<engine::LogLine> expected{
      {engine::LogLevel::Error, "MeshFilter on /Typo: no built-in mesh named \"cub\""}};
  EXPECT_EQ(buildLog, expected);
  EXPECT_EQ(FilterOf("/Typo").SharedMesh(), nullptr);
  EXPECT_EQ(FilterOf("/Typo").SharedMesh(), nullptr);
  // Still just the line from the build: the two lookups above gave null without logging again.
  EXPECT_EQ(log.Lines(), expected);
}

TEST_F(MeshComponents, MeshFromCodeIsUsedUntilABuiltinIsNamed) {
  MeshFilter& filter = FilterOf("/Plain");
  auto built = std::make_shared<const engine::Mesh>("built");
  filter.SetSharedMesh(built);
  // SetSharedMesh puts this marker in the name field. Writing a built-in name over it, as below,
  // switches the filter back to lookup by name.
  EXPECT_EQ(filter.mesh, MeshFilter::kCustomMesh);
  EXPECT_EQ(filter.SharedMesh(), built);

  filter.mesh = "sphere";
  EXPECT_EQ(filter.SharedMesh(), BuiltinMesh("sphere"));

  filter.SetSharedMesh(nullptr);
  // A null mesh clears the name as well, so the filter does not fall back to the sphere named
  // before.
  EXPECT_EQ(filter.mesh, "");
  EXPECT_EQ(filter.SharedMesh(), nullptr);
}

}  // namespace
