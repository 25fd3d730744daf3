// `zelvorn combine-meshes` as a level author runs it: the template written back with the merged
// mesh as a mesh asset the game then reads, the children treated by type, the 16-bit overflow
// reported, and clear refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/mesh/MeshFilter.h"
#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

const std::string kFixture = std::string(ZELVORN_SOURCE_DIR) + "/tests/app/fixtures/walls.json";

// Runs the command line against a temporary assets folder and judges it by its exit code, its
// captured output and the files it leaves behind.
class CombineMeshesCommand : public ::testing::Test {
 protected:
  // Made in advance because the merged template and its mesh asset are written into this folder.
  CombineMeshesCommand() { std::filesystem::create_directories(assets / "templates"); }
  // Merges Level/Walls of the given template and returns the exit code. The result goes inside the
  // folder passed as --assets, so that the written template can name its mesh by a path relative
  // to that folder.
  int Combine(const std::string& templateFile, const std::string& extra) {
    return app_test::RunZelvorn("combine-meshes " + templateFile + " Level/Walls -o " +
                                    (assets / "templates/walls.json").string() + " --assets " + assets.Path().string() +
                                    " " + extra,
                                assets / "output.txt");
  }
  std::string Output() { return app_test::ReadFile(assets / "output.txt"); }
  nlohmann::json Written() { return nlohmann::json::parse(app_test::ReadFile(assets / "templates/walls.json")); }
  // A child without an "active" field counts as active, so only an explicit false takes it off the
  // active list.
  static std::vector<std::string> ChildNames(const nlohmann::json& walls, bool activeOnly) {
    std::vector<std::string> names;
    for (const auto& child : walls["children"])
      if (!activeOnly || child.value("active", true)) names.push_back(child["name"]);
    return names;
  }
  engine::test::TempFolder assets;
};

TEST_F(CombineMeshesCommand, WritesAMeshAssetThatTheGameLoadsInPlaceOfThePieces) {
  ASSERT_EQ(Combine(kFixture, ""), 0) << Output();
  // A cube has 24 vertices and 12 triangles, so these totals are what two cubes add up to.
  EXPECT_NE(Output().find("merged 48 vertices, 24 triangles"), std::string::npos) << Output();
  const nlohmann::json walls = Written()["object"]["children"][1];
  // The reference is relative to the assets folder, which is how the engine below finds the mesh
  // when it builds the template.
  EXPECT_EQ(walls["components"][0]["fields"]["mesh"], "templates/walls.mesh.json");
  EXPECT_EQ(ChildNames(walls, false), (std::vector<std::string>{"Wall 1", "Wall 2", "Hidden", "Kill Zone"}));
  EXPECT_EQ(ChildNames(walls, true), std::vector<std::string>{"Kill Zone"}) << "the collider piece stays on";

  // The component types have to be known before the template is read, since it refers to them by
  // name.
  zelvorn_app::RegisterAllTypes();
  engine::EngineSettings settings;
  settings.assetsFolder = assets.Path();
  // An engine in the test's own process opens the same folder, so the check covers the game's own
  // template and mesh reading and not only the JSON text.
  engine::Engine engine(settings);
  const engine::Blueprint* blueprint = engine::Assets(engine).Template("templates/walls.json");
  ASSERT_TRUE(blueprint);
  engine::SceneObject* level = engine::Instantiate(engine::Template(blueprint), {0, 0, 0}, engine::IdentityRotation());
  ASSERT_TRUE(level);
  auto mesh = level->FindChild("Walls")->GetComponent<engine::MeshFilter>()->SharedMesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->VertexCount(), 48u);
  EXPECT_EQ(mesh->Vertices()[0], engine::Vec3(0.5f, 0.5f, 0.5f)) << "Wall 1's cube, relative to the unrotated object";
}

TEST_F(CombineMeshesCommand, TypeAndDestroyChooseWhichChildrenGoAndHow) {
  struct Case {
    const char* options;
    std::vector<std::string> kept;
    std::vector<std::string> active;
  };
  // Each row gives the options, the children still in the file and those still active. By default
  // the collider piece, Kill Zone, is left alone and --destroy removes the other three. With
  // combine-all it is treated like the rest: without --destroy all four stay but are switched off,
  // with it none remain.
  const Case cases[] = {
      {"--destroy", {"Kill Zone"}, {"Kill Zone"}},
      {"--type combine-all", {"Wall 1", "Wall 2", "Hidden", "Kill Zone"}, {}},
      {"--type combine-all --destroy", {}, {}},
  };
  for (const Case& c : cases) {
    // Every run starts again from the untouched fixture and writes its result elsewhere, so no row
    // depends on the one before.
    ASSERT_EQ(Combine(kFixture, c.options), 0) << c.options << ": " << Output();
    const nlohmann::json walls = Written()["object"]["children"][1];
    EXPECT_EQ(ChildNames(walls, false), c.kept) << c.options;
    EXPECT_EQ(ChildNames(walls, true), c.active) << c.options;
    EXPECT_NE(Output().find("merged 48 vertices"), std::string::npos) << c.options << ": the collider is never merged";
  }
}

TEST_F(CombineMeshesCommand, AMergePast16BitIndicesIsWrittenWith32BitOnesAndSaysSo) {
  nlohmann::json pieces = nlohmann::json::array();
  // 16-bit indices address 65,536 vertices: 154 spheres (65,450) would still fit, 160 do not.
  for (int i = 0; i < 160; ++i)  // 160 spheres of 425 vertices: 68,000
    pieces.push_back({{"name", "Ball " + std::to_string(i)},
                      {"components", {{{"type", "MeshFilter"}, {"fields", {{"mesh", "sphere"}}}}}}});
  // The names repeat the fixture's Level and Walls because Combine always asks for the object at
  // Level/Walls.
  const nlohmann::json big = {
      {"type", "template"},
      {"object",
       {{"name", "Level"},
        {"children", {{{"name", "Walls"}, {"components", {{{"type", "MeshFilter"}}}}, {"children", pieces}}}}}}};
  std::ofstream(assets / "big.json") << big.dump();
  ASSERT_EQ(Combine((assets / "big.json").string(), ""), 0) << Output();
  EXPECT_NE(Output().find("note: 68000 vertices are more than 16-bit indices address; the mesh uses 32-bit indices"),
            std::string::npos)
      << Output();
  const auto mesh = nlohmann::json::parse(app_test::ReadFile(assets / "templates/walls.mesh.json"));
  EXPECT_EQ(mesh["indexFormat"], "uint32");
  // The last of 68,000 vertices has index 67,999. Indices cut to 16 bits could not exceed 65,535,
  // so the maximum shows that the numbers themselves are whole, not just the format's name.
  uint64_t largest = 0;
  for (uint64_t index : mesh["subMeshes"][0]) largest = std::max(largest, index);
  EXPECT_EQ(largest, 67999u);
}

// The first level with a decoration of three cubes, played to its win before and after the
// decoration is merged: the game writes the same trace byte for byte.
TEST_F(CombineMeshesCommand, ALevelWithItsDecorationMergedPlaysAsBefore) {
  // Works on a copy of the game's assets, since the level is edited and then overwritten below.
  std::filesystem::copy(std::string(ZELVORN_SOURCE_DIR) + "/assets", assets.Path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  const std::filesystem::path level = assets / "templates/levels/level-1.json";
  nlohmann::json levelJson = nlohmann::json::parse(app_test::ReadFile(level));
  nlohmann::json cubes = nlohmann::json::array();
  for (int i = 0; i < 3; ++i)
    cubes.push_back({{"name", "Block " + std::to_string(i)},
                     {"transform", {{"position", {i, 5, 1}}}},
                     {"components", {{{"type", "MeshFilter"}}, {{"type", "MeshRenderer"}}}}});
  // The decoration needs a MeshFilter of its own: the command refuses an object without one, as
  // the Spawner case further down shows.
  levelJson["object"]["children"].push_back(
      {{"name", "Decoration"},
       {"components", {{{"type", "MeshFilter"}, {"fields", {{"mesh", ""}}}}, {{"type", "MeshRenderer"}}}},
       {"children", cubes}});
  std::ofstream(level) << levelJson.dump(2);
  // Each line is a time in seconds and an input. The same script drives both runs, so a difference
  // between their traces can only come from the merge.
  std::ofstream(assets / "win.txt")
      << "2.05 click /Canvas/Tutorial/Tutorial Panel\n3.6 tap\n3.8 tap\n4.3 tap\n4.5 tap\n";
  // Plays the script for 6 s and returns the trace. Each name gets its own data folder, so the
  // second run does not start from what the first one saved, and its own trace file.
  const auto play = [&](const std::string& name) {
    const int code =
        app_test::RunZelvorn("run --assets " + assets.Path().string() + " --script " + (assets / "win.txt").string() +
                                 " --seconds 6 --data-dir " + (assets / ("data-" + name)).string() + " --trace " +
                                 (assets / (name + ".jsonl")).string(),
                             assets / "output.txt");
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
    // returns a string.
    EXPECT_EQ(code, 0) << Output();
    // Requires the win in each run; otherwise two runs that both stopped early could pass as
    // equal.
    EXPECT_NE(Output().find("won (reached the win zone)"), std::string::npos) << name << ": " << Output();
    return app_test::ReadFile(assets / (name + ".jsonl"));
  };
  const std::string before = play("before");
  // The level is both input and output, so the second run loads the merged version under the same
  // path. The object path is quoted because it contains a space.
  ASSERT_EQ(app_test::RunZelvorn("combine-meshes " + level.string() + " \"Level 1/Decoration\" -o " + level.string() +
                                     " --assets " + assets.Path().string(),
                                 assets / "output.txt"),
            0)
      << Output();
  // Three cubes of 24 vertices make 72. Without this check, a command that merged nothing would
  // also leave the traces equal.
  EXPECT_NE(Output().find("merged 72 vertices"), std::string::npos) << Output();
  EXPECT_EQ(play("after"), before);
}

TEST_F(CombineMeshesCommand, RefusalsNameTheFileAndWriteNothing) {
  // This is well-formed JSON with a layer the template reader rejects, so the message can point at
  // the place inside the document.
  std::ofstream(assets / "broken.json") << R"({"type": "template", "object": {"name": "Level", "layer": 99}})";
  struct Case {
    std::string templateFile, objectPath, message;
  };
  // One row for each stage that can refuse: the object is not found, it is found but has no
  // MeshFilter, or the template itself cannot be read.
  const Case cases[] = {
      {kFixture, "Level/Nope", "walls.json: no object \"Level/Nope\""},
      {kFixture, "Level/Spawner", "\"Level/Spawner\" has no MeshFilter"},
      {(assets / "broken.json").string(), "Level", "broken.json: /object/layer"},
  };
  for (const Case& c : cases) {
    const int code = app_test::RunZelvorn(
        "combine-meshes " + c.templateFile + " " + c.objectPath + " -o " + (assets / "out.json").string(),
        assets / "output.txt");
    EXPECT_EQ(code, 1) << c.objectPath;
    EXPECT_NE(Output().find(c.message), std::string::npos) << Output();
    // Neither output may exist after a refusal: not the template, nor the mesh asset that would be
    // named after it, as walls.mesh.json is after walls.json.
    EXPECT_FALSE(std::filesystem::exists(assets / "out.json"));
    EXPECT_FALSE(std::filesystem::exists(assets / "out.mesh.json"));
  }
}

}  // namespace
