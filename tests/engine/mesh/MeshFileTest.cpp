// Mesh asset files: what is written reads back the same, and a bad file is refused with the
// file and the JSON pointer of its first fault.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/data/DataError.h"
#include "engine/mesh/BuiltinMesh.h"
#include "engine/mesh/MeshFile.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/platform/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

// Writes mesh files into temporary folders and reads them back, both directly through ReadMeshFile
// and by way of a MeshFilter in a running engine. The schema used by the direct reads is loaded
// from the source tree on the first call and shared from then on. Good files must come back equal
// element by element; bad ones must throw a DataError that names the file and points at the fault,
// or, through a filter, leave one log line.
const engine::JsonSchema& Schema() {
  static const engine::JsonSchema schema =
      engine::JsonSchema::FromFile(std::string(ZELVORN_SOURCE_DIR) + "/assets/schema/mesh.schema.json");
  return schema;
}

TEST(MeshFile, WhatIsWrittenReadsBackTheSame) {
  engine::test::TempFolder folder;
  const auto cube = engine::BuiltinMesh("cube");
  engine::WriteMeshFile(*cube, folder / "cube.mesh.json");
  const engine::Mesh read = engine::ReadMeshFile(folder / "cube.mesh.json", Schema());
  EXPECT_EQ(read.Name(), "cube");
  EXPECT_EQ(read.Format(), engine::IndexFormat::UInt16);
  // With both ends given for each range, std::equal also fails on differing lengths. The floats
  // are compared exactly, so the text form must keep every bit that matters to equality.
  EXPECT_TRUE(
      std::equal(read.Vertices().begin(), read.Vertices().end(), cube->Vertices().begin(), cube->Vertices().end()));
  EXPECT_TRUE(std::equal(read.Normals().begin(), read.Normals().end(), cube->Normals().begin(), cube->Normals().end()));
  EXPECT_TRUE(std::equal(read.Uvs().begin(), read.Uvs().end(), cube->Uvs().begin(), cube->Uvs().end()));
  EXPECT_TRUE(
      std::equal(read.Indices(0).begin(), read.Indices(0).end(), cube->Indices(0).begin(), cube->Indices(0).end()));
}

TEST(MeshFile, BadFilesAreRefusedWhereTheyGoWrong) {
  // Each case adds the opening brace itself, and the trailing comma lets its own members follow
  // directly.
  const std::string head = R"("type": "mesh", "name": "m", )";
  struct Case {
    std::string text, pointer;
  };
  // Text that does not parse has no place to point to, hence the empty pointer. Among the rest,
  // two numbers are not a whole position, six normal numbers are two normals for one vertex, and
  // index 1 in the last case is past the only vertex, 0, so the pointer names element 2 of
  // sub-mesh 0.
  const Case cases[] = {
      {"not json", ""},
      {"{" + head + R"("indexFormat": "uint8", "positions": [], "subMeshes": []})", "/indexFormat"},
      {"{" + head + R"("indexFormat": "uint16", "positions": [0, 0], "subMeshes": []})", "/positions"},
      {"{" + head +
           R"("indexFormat": "uint16", "positions": [0, 0, 0], "normals": [0, 0, 1, 0, 0, 1], "subMeshes": []})",
       "/normals"},
      {"{" + head + R"("indexFormat": "uint16", "positions": [0, 0, 0], "subMeshes": [[0, 0]]})", "/subMeshes/0"},
      {"{" + head + R"("indexFormat": "uint16", "positions": [0, 0, 0], "subMeshes": [[0, 0, 1]]})", "/subMeshes/0/2"},
  };
  engine::test::TempFolder folder;
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // read. Opening it again truncates what the previous case wrote.
    std::ofstream(folder / "bad.mesh.json") << c.text;
    try {
      engine::ReadMeshFile(folder / "bad.mesh.json", Schema());
      // Reached only when nothing was thrown. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const engine::DataError& error) {
      EXPECT_EQ(error.Pointer(), c.pointer) << error.what();
      EXPECT_NE(error.File().find("bad.mesh.json"), std::string::npos);
    }
  }
}

// A MeshFilter names a mesh file by its path in the assets folder; a refused file is reported
// once, naming the file and the fault, when the object is built, and leaves the filter meshless.
TEST(MeshFile, AMeshFilterReadsItsFileFromTheAssetsFolder) {
  engine::test::TempFolder assets;
  engine::WriteMeshFile(*engine::BuiltinMesh("cube"), assets / "box.mesh.json");
  std::ofstream(assets / "bad.mesh.json")
      << R"({"type": "mesh", "name": "m", "indexFormat": "uint16", "positions": [1], "subMeshes": []})";
  engine::EngineSettings settings;
  settings.assetsFolder = assets.Path();
  engine::Engine engine(settings);
  engine::LogCapture log;
  engine::SceneObject& good = engine.CreateObject("Good");
  good.AddComponent<engine::MeshFilter>().mesh = "box.mesh.json";
  ASSERT_TRUE(good.GetComponent<engine::MeshFilter>()->SharedMesh());
  EXPECT_EQ(good.GetComponent<engine::MeshFilter>()->SharedMesh()->VertexCount(), 24u);

  engine::SceneObject& bad = engine.CreateObject("Bad");
  bad.AddComponent<engine::MeshFilter>().mesh = "bad.mesh.json";
  EXPECT_FALSE(bad.GetComponent<engine::MeshFilter>()->SharedMesh());
  // The second request must not report the file again; the single line expected below covers both
  // calls, and the good filter before them.
  EXPECT_FALSE(bad.GetComponent<engine::MeshFilter>()->SharedMesh());
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("bad.mesh.json: /positions: expected a multiple of 3 numbers"), std::string::npos)
      << lines[0].text;
}

}  // namespace
