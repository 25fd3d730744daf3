#pragma once
// Runs one level: records which cells are taken, hops the preview cube between the free cells
// next to the newest cube, pastes a cube where the preview stands on every tap, moves the main
// cube onto it, and ends the level with a loss or a win.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneHook.h"
#include "engine/core/SharedInstances.h"
#include "engine/data/Template.h"
#include "game/CubePosition.h"
#include "game/LossCause.h"
#include "game/OccupiedCells.h"

namespace engine {
template <class T>
class TypeRegistration;
class AnimationController;
}  // namespace engine

namespace Zelvorn {

class CountdownTimer;
class LimitedCubes;

class GameController : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<GameController> type);

  // Level settings.
  float explosionForce = 0.0f;        // force of the loss explosion on each cube
  float explosionRadius = 0.0f;       // world units
  bool changePosition = false;        // the preview cube hops by itself and again after each paste
  float cubeChangePlaceSpeed = 0.0f;  // seconds between two hops; re-read before every pause
  // UI panels.
  engine::Ref<engine::SceneObject> levelWinPanel;   // activated by GameWin
  engine::Ref<engine::SceneObject> levelOverPanel;  // activated by GameOver
  // Game objects.
  engine::Template cubeToCreate;                      // the cube a tap pastes
  engine::Ref<engine::SceneObject> cubeManagerBrain;  // the main cube (carries MainCubeManager)
  engine::Template vfx;                               // spawned at every pasted cube
  // UI animations.
  engine::Ref<engine::AnimationController> uiPanel;            // gets "uiTransition"
  engine::Ref<engine::AnimationController> brokenScreenPanel;  // gets "BrokenScreen"
  // Transforms.
  engine::Ref<engine::Transform> cubeSpawner;  // parent of the initial and the pasted cubes
  engine::Ref<engine::Transform> cubeToPlace;  // the preview cube
  // Game events.
  engine::SceneHook onPasteNewCube;
  engine::SceneHook onGameWin;
  engine::SceneHook onGameLose;

  // The controller of the current level scene: set on creation, dropped when the scene unloads.
  static GameController* Instance() { return engine::SharedInstance<GameController>::Get(); }

  void PasteCube();
  void GameOver();
  // GameOver, knowing why the level was lost: its trace event, the run's PlayRecord and Cause()
  // say it.
  void GameOverBecause(LossCause cause);
  void GameWin();
  void RestartLevel();
  void NextLevel();
  void SetUiTransition(bool value);
  void NoOperation() {}
  // Puts the preview cube on the newest cell's neighbour (dx, dy) when that cell is free (the
  // arrow-control panel's steering); otherwise nothing moves. True when it moved.
  bool SteerPreview(int32_t dx, int32_t dy);

  // Read-only views for the level's other components and for tests.
  CubePosition NewestCell() const { return newestCell_; }
  const std::vector<engine::Vec3>& OccupiedPositions() const { return occupied_.Positions(); }
  const std::vector<engine::Ref<engine::SceneObject>>& PlacedCubes() const { return placedCubes_; }
  bool HasPasted() const { return hasPasted_; }
  bool GameOverDone() const { return gameOverDone_; }
  LossCause Cause() const { return cause_; }  // Unnamed until GameOverBecause
  // Seconds of game time until the preview hops by itself next, and the pause that wait began
  // with: a paste moves the preview at once but leaves this clock running. Both 0 once it no
  // longer hops by itself.
  float SecondsToNextHop() const;
  float HopPause() const { return hopPause_; }

  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  engine::Routine PreviewRoutine();
  engine::Routine RetireFallenDebris();
  void ChoosePreviewCell();
  bool IsCellFree(engine::Vec3 targetPos) const;
  static engine::Vec3 RoundToGrid(engine::Vec3 position);
  void Shake(float duration, float intensity) const;

  CubePosition newestCell_;
  std::vector<engine::Ref<engine::SceneObject>> placedCubes_;
  OccupiedCells occupied_;
  bool hasPasted_ = false;
  bool gameOverDone_ = false;
  LossCause cause_ = LossCause::Unnamed;
  bool firstPasteDone_ = false;
  float hopPause_ = 0.0f;   // seconds; 0 while the preview does not hop by itself
  double nextHopAt_ = 0.0;  // game time (Time::Now) of the next hop
  engine::Ref<LimitedCubes> blockBudget_;
  engine::Ref<CountdownTimer> countdown_;
};

}  // namespace Zelvorn
