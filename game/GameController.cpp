#include "game/GameController.h"

#include <algorithm>

#include "engine/anim/AnimationController.h"
#include "engine/core/ComponentTrace.h"
#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneLoader.h"
#include "engine/mesh/Camera.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/CellJson.h"
#include "game/CountdownTimer.h"
#include "game/FallenDebris.h"
#include "game/GridRounding.h"
#include "game/LimitedCubes.h"
#include "game/MainCubeManager.h"
#include "game/PlayRecord.h"
#include "presentation/CameraShake.h"
#include "presentation/ReducedMotion.h"

namespace Zelvorn {

namespace {

// The explosion's centre lies one unit behind the play plane, so cubes fly towards the camera.
constexpr engine::Vec3 kExplosionCentre{0.0f, 0.0f, -1.0f};
constexpr float kReducedMotionExplosionShare = 0.15f;  // of explosionForce
// A lost level's debris is looked over a slice a frame, and pieces go a few at a time: taking an
// object out costs microseconds, and ten thousand at once would stall the frame they go in. A
// piece must be this far below the camera's view to go: its own reach (a unit cube's half
// diagonal) and the loss's camera shake.
constexpr size_t kDebrisLookedAtPerFrame = 1000;
constexpr size_t kDebrisRetiredPerFrame = 150;
constexpr float kDebrisOutOfSightMargin = 2.0f;

}  // namespace

void GameController::OnCreated() {
  engine::SharedInstance<GameController>::Set(*this);
  engine::Transform& spawner = *cubeSpawner;
  occupied_.Reserve(static_cast<size_t>(spawner.ChildCount()));
  placedCubes_.reserve(static_cast<size_t>(spawner.ChildCount()));
  for (int i = 0; i < spawner.ChildCount(); ++i) {
    engine::Transform& cube = spawner.Child(i);
    occupied_.Add(cube.Position());
    placedCubes_.push_back(&cube.Object());
  }
  if (!occupied_.Positions().empty()) {
    const engine::Vec3 p = occupied_.Positions().back();
    newestCell_ = CubePosition(GridTruncate(p.x), GridTruncate(p.y), GridTruncate(p.z));
    cubeManagerBrain->GetTransform().SetPosition(p);
  }
  StartRoutine(PreviewRoutine());
}

void GameController::OnFirstFrame() {
  // Either lookup may find nothing; PasteCube checks both before use.
  blockBudget_ = GetEngine().FindFirstActive<LimitedCubes>();
  countdown_ = GetEngine().FindFirstActive<CountdownTimer>();
}

engine::Routine GameController::PreviewRoutine() {
  while (changePosition) {
    ChoosePreviewCell();
    hopPause_ = cubeChangePlaceSpeed;
    nextHopAt_ = GetEngine().GetTime().Now() + static_cast<double>(hopPause_);
    co_await engine::Seconds{hopPause_};
  }
  hopPause_ = 0.0f;
}

float GameController::SecondsToNextHop() const {
  if (hopPause_ <= 0.0f) return 0.0f;
  return static_cast<float>(std::max(0.0, nextHopAt_ - GetEngine().GetTime().Now()));
}

void GameController::ChoosePreviewCell() {
  if (!cubeToPlace) return;
  // Neighbours are computed in 64 bits so the edge of the 32-bit grid cannot wrap around.
  const int64_t x = newestCell_.x, y = newestCell_.y, z = newestCell_.z;
  const engine::Vec3 p = cubeToPlace->Position();
  auto cell = [](int64_t cx, int64_t cy, int64_t cz) {
    return engine::Vec3(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(cz));
  };
  std::vector<engine::Vec3> candidates;
  // Each test compares only the coordinate in which the candidate differs from the newest cell:
  // the preview never stays on the cell where it stands.
  if (const auto c = cell(x + 1, y, z); IsCellFree(c) && p.x != c.x) candidates.push_back(c);
  if (const auto c = cell(x, y + 1, z); IsCellFree(c) && p.y != c.y) candidates.push_back(c);
  if (const auto c = cell(x, y - 1, z); IsCellFree(c) && p.y != c.y) candidates.push_back(c);
  if (const auto c = cell(x - 1, y, z); IsCellFree(c) && p.x != c.x) candidates.push_back(c);
  if (candidates.empty()) {
    if (hasPasted_) GameOverBecause(LossCause::BoxedIn);
    return;
  }
  const auto pick = engine::SharedRandom().Range(0, static_cast<int32_t>(candidates.size()));
  const engine::Vec3 chosen = candidates[static_cast<size_t>(pick)];
  cubeToPlace->SetPosition(chosen);
  engine::TraceComponentEvent(*this, "hop", [&] { return nlohmann::ordered_json{{"cell", CellJson(chosen)}}; });
}

// The offset counts from the newest cell, not from where the preview stands. newestCell_ stays as
// it is, so a later hop still chooses around the same cube.
bool GameController::SteerPreview(int32_t dx, int32_t dy) {
  if (!cubeToPlace) return false;
  const engine::Vec3 cell(static_cast<float>(int64_t{newestCell_.x} + dx),
                          static_cast<float>(int64_t{newestCell_.y} + dy), static_cast<float>(newestCell_.z));
  if (!IsCellFree(cell)) return false;
  cubeToPlace->SetPosition(cell);
  engine::TraceComponentEvent(*this, "steer", [&] { return nlohmann::ordered_json{{"cell", CellJson(cell)}}; });
  return true;
}

bool GameController::IsCellFree(engine::Vec3 t) const { return t.y != 0.0f && !occupied_.Contains(t); }

engine::Vec3 GameController::RoundToGrid(engine::Vec3 position) {
  return engine::Vec3(static_cast<float>(GridRound(position.x)), static_cast<float>(GridRound(position.y)),
                      static_cast<float>(GridRound(position.z)));
}

// A level without a CameraShake logs an error and plays on.
void GameController::Shake(float duration, float intensity) const {
  if (CameraShake* shake = CameraShake::Instance())
    shake->Shake(duration, intensity);
  else
    engine::LogError("GameController: the level has no CameraShake");
}

void GameController::PasteCube() {
  if (!cubeToPlace) return;
  if (LimitedCubes* budget = blockBudget_.Get()) budget->DecreaseBlocks();  // may lose; the paste goes on
  if (CountdownTimer* timer = countdown_.Get()) timer->StartCountdown();
  if (!firstPasteDone_) {
    uiPanel->SetFlag("uiTransition", true);
    firstPasteDone_ = true;
  }
  const engine::Vec3 p = RoundToGrid(cubeToPlace->Position());
  engine::SceneObject* cube = engine::Instantiate(cubeToCreate, p, engine::IdentityRotation(), cubeSpawner.Get());
  placedCubes_.push_back(cube);
  newestCell_.SetFromPosition(p);
  MainCubeManager* mainCube = MainCubeManager::Instance();
  if (mainCube && cube) mainCube->MoveTo(cube->GetTransform());
  PlayRecord::Of(GetEngine()).Pasted();
  engine::TraceComponentEvent(*this, "paste", [&] {
    return nlohmann::ordered_json{{"cell", CellJson(p)}, {"hits", mainCube ? mainCube->NeighbourHits() : 0}};
  });
  Shake(0.1f, 0.1f);
  occupied_.Add(p);
  engine::Instantiate(vfx, p, engine::IdentityRotation());
  onPasteNewCube.Invoke();
  // On the first paste hasPasted_ is still unset here: a boxed-in preview does not lose yet.
  if (changePosition) ChoosePreviewCell();
  hasPasted_ = true;
}

void GameController::GameOver() { GameOverBecause(LossCause::Unnamed); }

void GameController::GameOverBecause(LossCause cause) {
  if (gameOverDone_) return;
  cause_ = cause;
  PlayRecord::Of(GetEngine()).Lost(cause);
  engine::TraceComponentEvent(*this, "game_over", [&] {
    const std::string_view name = WordsFor(cause).trace;
    return name.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json{{"cause", std::string(name)}};
  });
  // With reduced motion the cubes tumble down instead of flying across the screen.
  const float force = ReducedMotion::On(GetEngine()) ? kReducedMotionExplosionShare * explosionForce : explosionForce;
  for (const auto& ref : placedCubes_) {
    engine::SceneObject* cube = ref.Get();
    if (!cube) continue;
    // Off the spawner first: the body is then made where the cube will stay, not carried there.
    cube->GetTransform().SetParent(nullptr, true);
    engine::Body* body = cube->GetComponent<engine::Body>();
    // The pieces fly apart; a big level's thousands would cost their contacts.
    if (!body) body = &cube->AddComponent<engine::Body>(/*collidesWithBodies=*/false);
    body->collidesWithBodies = false;
    body->AddExplosionForce(force, kExplosionCentre, explosionRadius);
  }
  cubeToPlace->Object().SetActive(false);
  StartRoutine(RetireFallenDebris());
  Shake(0.2f, 0.2f);
  brokenScreenPanel->SetFlag("BrokenScreen", true);
  gameOverDone_ = true;
  onGameLose.Invoke();
  levelOverPanel->SetActive(true);
}

// Pieces nobody can see again go, so that a lost level costs nothing once its debris has fallen
// away: simulated and carried, ten thousand of them cost a millisecond a frame for ever. The
// newest go first: they were the last to become roots of the scene, where removal looks first.
engine::Routine GameController::RetireFallenDebris() {
  const engine::Ref<engine::Camera> camera = GetEngine().FindFirstActive<engine::Camera>();
  std::vector<engine::Ref<engine::SceneObject>> debris(placedCubes_.begin(), placedCubes_.end());
  size_t next = debris.size();  // the sweep goes from the back
  while (camera && !debris.empty()) {
    co_await engine::NextFrame();
    size_t retired = 0;
    for (size_t looked = 0; looked < kDebrisLookedAtPerFrame && retired < kDebrisRetiredPerFrame; ++looked) {
      if (next == 0) {
        std::erase_if(debris, [](const auto& ref) { return !ref; });
        next = debris.size();
        if (next == 0) break;
      }
      engine::SceneObject* cube = debris[--next].Get();
      if (!cube || !camera) continue;
      const engine::Body* body = cube->GetComponent<engine::Body>();
      if (!body || !OutOfSightForGood(*camera, cube->GetTransform().Position(), body->Velocity(),
                                      engine::PhysicsWorld::kGravity, kDebrisOutOfSightMargin))
        continue;
      cube->Remove();
      ++retired;
    }
  }
}

void GameController::GameWin() {
  PlayRecord::Of(GetEngine()).Won();
  engine::TraceComponentEvent(*this, "game_win");
  onGameWin.Invoke();
  levelWinPanel->SetActive(true);
}

// Restart and next level are one operation: the next level comes from the index the level
// system raised before this is called.
void GameController::RestartLevel() { engine::Scenes(GetEngine()).ReloadActive(); }

void GameController::NextLevel() { engine::Scenes(GetEngine()).ReloadActive(); }

// Sets the flag that the first paste raises, so scene data can also lower it.
void GameController::SetUiTransition(bool value) { uiPanel->SetFlag("uiTransition", value); }

// Scene data refers to these names, so renaming one breaks the scenes that use it. blockBudget_
// and countdown_ are not listed because OnFirstFrame looks them up.
void GameController::Describe(engine::TypeRegistration<GameController> type) {
  type.Field("explosionForce", &GameController::explosionForce)
      .Field("explosionRadius", &GameController::explosionRadius)
      .Field("changePosition", &GameController::changePosition)
      .Field("cubeChangePlaceSpeed", &GameController::cubeChangePlaceSpeed)
      .Required("levelWinPanel", &GameController::levelWinPanel)
      .Required("levelOverPanel", &GameController::levelOverPanel)
      .Required("cubeToCreate", &GameController::cubeToCreate)
      .Required("cubeManagerBrain", &GameController::cubeManagerBrain)
      .Required("vfx", &GameController::vfx)
      .Required("uiPanel", &GameController::uiPanel)
      .Required("brokenScreenPanel", &GameController::brokenScreenPanel)
      .Required("cubeSpawner", &GameController::cubeSpawner)
      .Required("cubeToPlace", &GameController::cubeToPlace)
      .Field("onPasteNewCube", &GameController::onPasteNewCube)
      .Field("onGameWin", &GameController::onGameWin)
      .Field("onGameLose", &GameController::onGameLose)
      .Operation("PasteCube", &GameController::PasteCube)
      .Operation("GameOver", &GameController::GameOver)
      .Operation("GameWin", &GameController::GameWin)
      .Operation("RestartLevel", &GameController::RestartLevel)
      .Operation("NextLevel", &GameController::NextLevel)
      .Operation("SetUiTransition", &GameController::SetUiTransition)
      .Operation("NoOperation", &GameController::NoOperation);
}

}  // namespace Zelvorn
