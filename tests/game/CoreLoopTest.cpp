// The cube placement loop driven directly: the preview's hops, pasting, the start cell, the probe.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/AnimationController.h"
#include "engine/ui/TextLabel.h"
#include "game/MainCubeManager.h"
#include "tests/game/StageFixture.h"

namespace {

using engine::Vec3;

// Plays small scenario levels frame by frame and compares the cube positions with the controller's
// own lists and clocks. Each test loads a level first, then advances it with Frames or acts on it
// directly through PasteCube, MoveTo or CastNeighbourRays. Preview positions are read from the
// scene objects, so what is checked is what stands in the scene. Time passes only through the
// frames a test runs, at 60 to the second, which lets the tests place hops and resets to the
// frame.
Vec3 PreviewOf(engine::Engine& engine, const std::string& level) {
  return engine.Find("/Level Holder/" + level + "/Preview Cube")->GetTransform().Position();
}

class CoreLoop : public StageFixture {};

TEST_F(CoreLoop, WithoutInitialCubesThePreviewAlternatesAboveAndBelowTheOrigin) {
  Load(scenario::kEmptySpawner);
  EXPECT_EQ(controller->NewestCell(), Zelvorn::CubePosition(0, 0, 0));
  const Vec3 mainCube = Find("/Level Holder/empty-spawner/Main Cube").GetTransform().Position();
  std::vector<Vec3> cells{PreviewOf(engine, "empty-spawner")};
  for (int hop = 0; hop < 6; ++hop) {
    // The stretch must hold an odd number of hops: with two cells to choose from, a second hop
    // would bring the preview back and look like no move.
    Frames(42);
    cells.push_back(PreviewOf(engine, "empty-spawner"));
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    // The side neighbours (1, 0) and (-1, 0) lie in row 0, which is never free, so the cells above
    // and below remain.
    EXPECT_TRUE(cells[i] == Vec3(0, 1, 0) || cells[i] == Vec3(0, -1, 0)) << i;
    if (i > 0) {
      EXPECT_NE(cells[i], cells[i - 1]) << "hop " << i << " stayed put";
    }
  }
  EXPECT_EQ(Find("/Level Holder/empty-spawner/Main Cube").GetTransform().Position(), mainCube)
      << "no initial cube: the main cube stays where the scene put it";
}

TEST_F(CoreLoop, PreviewHopsOnlyToFreeNeighboursOfTheNewestCellAndNeverStays) {
  Load(scenario::kBlockBudget);  // one cube at (0, 1) and open space around it
  Vec3 previous = PreviewOf(engine, "block-budget");
  std::set<std::pair<float, float>> seen;
  for (int hop = 0; hop < 40; ++hop) {
    Frames(42);
    const Vec3 cell = PreviewOf(engine, "block-budget");
    const Vec3 d = cell - Vec3(0, 1, 0);
    // Whole cells one step apart sideways or up and down give exactly 1; a diagonal would give 2
    // and staying put 0.
    EXPECT_EQ(std::abs(d.x) + std::abs(d.y), 1.0f) << "a neighbour of the newest cell";
    EXPECT_NE(cell.y, 0.0f) << "row 0 is never free";
    EXPECT_NE(cell, previous);
    seen.insert({cell.x, cell.y});
    previous = cell;
  }
  EXPECT_EQ(seen.size(), 3u) << "(1,1), (0,2) and (-1,1) all come up; (0,0) never";
}

TEST_F(CoreLoop, TheHopClockRunsDownToEachHopAndAPasteDoesNotRestartIt) {
  Load(scenario::kBlockBudget);
  const float pause = controller->HopPause();
  ASSERT_GT(pause, 0.0f);
  EXPECT_NEAR(controller->SecondsToNextHop(), pause, 1e-4f);
  // Half a second, which must be shorter than the pause: a hop in between would refill the clock
  // and break the subtraction below.
  Frames(30);
  const float left = controller->SecondsToNextHop();
  EXPECT_NEAR(left, pause - 30.0f / 60.0f, 1e-3f);
  const Vec3 before = PreviewOf(engine, "block-budget");
  controller->PasteCube();
  EXPECT_NE(PreviewOf(engine, "block-budget"), before) << "the paste moved the preview on at once";
  EXPECT_FLOAT_EQ(controller->SecondsToNextHop(), left) << "but its clock kept running";
  // The cast drops the fraction and the extra frame makes up for it: 0.21 s left is 12.6 frames,
  // so 13 are run. Stopping right on the hop matters, as further frames would already eat into the
  // new pause.
  Frames(static_cast<int>(left * 60.0f) + 1);
  EXPECT_NEAR(controller->SecondsToNextHop(), pause, 1e-4f)
      << "the hop, at the end of this frame, started a full pause";
}

TEST_F(CoreLoop, WithChangePositionOffEveryTapPastesOnTheSameCell) {
  Load(scenario::kFixedPreview);
  const Vec3 start = PreviewOf(engine, "fixed-preview");
  for (int i = 0; i < 3; ++i) {
    controller->PasteCube();
    Frames(30);
  }
  EXPECT_EQ(PreviewOf(engine, "fixed-preview"), start) << "the preview never moves by itself";
  EXPECT_EQ(controller->HopPause(), 0.0f) << "and has no hop clock";
  // The cell taken at the start plus three pastes. A repeated cell is stored again, not merged.
  ASSERT_EQ(controller->OccupiedPositions().size(), 4u);
  ASSERT_EQ(controller->PlacedCubes().size(), 4u);
  for (const Vec3& p : controller->OccupiedPositions()) EXPECT_EQ(p, Vec3(0, 1, 0)) << "duplicates in both lists";
}

TEST_F(CoreLoop, StartCellIsTruncatedWhilePastedCellsAreRounded) {
  Load(scenario::kOffGrid);  // the last initial cube stands at (0.7, 2.6, 0)
  // 0.7 and 2.6 lose their fractions and give (0, 2); rounding would have given (1, 3).
  EXPECT_EQ(controller->NewestCell(), Zelvorn::CubePosition(0, 2, 0));
  const Vec3 mainCube = Find("/Level Holder/off-grid/Main Cube").GetTransform().Position();
  EXPECT_EQ(mainCube, Vec3(0.7f, 2.6f, 0.0f)) << "the main cube goes to the last initial cube exactly";
  // Puts the preview on the same off-grid spot as the initial cube, so one pair of coordinates
  // goes through both conversions: (0, 2) at the start, (1, 3) when pasted.
  Find("/Level Holder/off-grid/Preview Cube").GetTransform().SetPosition({0.7f, 2.6f, 0.0f});
  controller->PasteCube();
  EXPECT_EQ(controller->OccupiedPositions().back(), Vec3(1, 3, 0));
  EXPECT_EQ(controller->NewestCell(), Zelvorn::CubePosition(1, 3, 0));
}

TEST_F(CoreLoop, ProbeCountsAddUpWithinTheResetDelayAndTheResetWritesThemAsDepth) {
  Load(scenario::kBoxedIn);  // the main cube stands at (1, 1) between taken cells at (0, 1) and (2, 1)
  Zelvorn::MainCubeManager& mainCube = *Zelvorn::MainCubeManager::Instance();
  engine::Transform& target = Find("/Level Holder/boxed-in/Main Cube/Camera Target").GetTransform();
  engine::Transform& onCube = Find("/Level Holder/boxed-in/Cube Spawner/Cube 5").GetTransform();
  Frames(1);
  mainCube.MoveTo(onCube);
  EXPECT_EQ(mainCube.NeighbourHits(), 2);
  // Two frames are well inside the 0.1 s delay, so the first sum is still there to add to.
  Frames(2);
  mainCube.MoveTo(onCube);
  EXPECT_EQ(mainCube.NeighbourHits(), 4) << "the second probe adds to the first";
  // With the two frames above this makes six, or 6 / 60 = 0.1 s. The second probe came two frames
  // later, so its own reset is due two frames after this one.
  Frames(4);  // 0.1 s after the first probe
  EXPECT_EQ(target.Position().z, 4.0f) << "the first reset writes the sum";
  EXPECT_EQ(mainCube.NeighbourHits(), 0);
  Frames(2);
  // The first reset cleared the count, so this one overwrites the depth of 4 with 0.
  EXPECT_EQ(target.Position().z, 0.0f) << "the second reset writes what came since: nothing";
  const auto& praises = Find("/Canvas/Praise Anchor").Children();
  ASSERT_EQ(praises.size(), 2u) << "one praise text per probe with hits";
  EXPECT_EQ(praises[1]->GetComponent<engine::TextLabel>()->Text(), "Perfect!") << "the second shows the sum, 4";
}

TEST_F(CoreLoop, ProbeWithoutNeighboursRaisesNoPraise) {
  Load(scenario::kEmptySpawner);
  Zelvorn::MainCubeManager& mainCube = *Zelvorn::MainCubeManager::Instance();
  Frames(1);
  // Called directly, without a MoveTo, so the main cube probes from where it stands.
  mainCube.CastNeighbourRays(mainCube.GetTransform());
  EXPECT_EQ(mainCube.NeighbourHits(), 0);
  EXPECT_TRUE(Find("/Canvas/Praise Anchor").Children().empty());
  // One frame more than the six of the reset delay, so a reset has had time to write its depth,
  // which must be 0.
  Frames(7);
  EXPECT_EQ(Find("/Level Holder/empty-spawner/Main Cube/Camera Target").GetTransform().Position().z, 0.0f);
}

TEST_F(CoreLoop, FirstPasteRaisesTheUiTransitionOnce) {
  Load(scenario::kFixedPreview);
  auto& hint = *Find("/Canvas/Start Hint").GetComponent<engine::AnimationController>();
  EXPECT_FALSE(hint.GetFlag("uiTransition"));
  controller->PasteCube();
  EXPECT_TRUE(hint.GetFlag("uiTransition"));
  // Lowered by hand, since a flag still up from the first paste could not show whether the second
  // raised it again.
  controller->SetUiTransition(false);
  controller->PasteCube();
  EXPECT_FALSE(hint.GetFlag("uiTransition")) << "only the first paste raises it";
}

}  // namespace
