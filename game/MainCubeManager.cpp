/*
 * Reacts to what the main cube touches and to each jump onto a new point. Contacts are sorted by
 * tag into a loss, a win or a pickup, each with its own effect. A jump sets the position, counts
 * neighbours by ray and shows praise for the hits; a deferred reset then hands the count to the
 * camera target and clears it.
 */
#include "game/MainCubeManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameController.h"
#include "game/Power.h"
#include "game/SpawnAt.h"
#include "presentation/EncouragingText.h"

namespace Zelvorn {

namespace {
constexpr engine::Color kProbeLineColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kProbeLineSeconds = 2.0f;
constexpr float kHitsResetDelay = 0.1f;
}  // namespace

void MainCubeManager::OnCreated() { engine::SharedInstance<MainCubeManager>::Set(*this); }

void MainCubeManager::SpawnEffect(const engine::Template& effect) const { SpawnAt(effect, GetTransform()); }

void MainCubeManager::OnTriggerContact(engine::Collider& other) {
  const engine::SceneObject& touched = other.Object();
  GameController* controller = GameController::Instance();
  // The three tag tests are independent, so a tag configured in two fields runs both blocks.
  // Without a controller the effect still appears, but the level does not end.
  if (touched.CompareTag(killZoneTag)) {
    if (controller) controller->GameOverBecause(LossCause::KillZone);
    SpawnEffect(gameOverFX);
  }
  if (touched.CompareTag(winZoneTag)) {
    if (controller) controller->GameWin();
    SpawnEffect(gameWinFX);
  }
  if (touched.CompareTag(powerTag)) {
    Power* power = touched.GetComponent<Power>();
    SpawnEffect(onCollectPowers);
    if (power) power->TriggerPower();
    if (collectItemSound) collectItemSound->Play();
  }
}

void MainCubeManager::MoveTo(engine::Transform& lastPoint) {
  GetTransform().SetPosition(lastPoint.Position());
  // Has to follow the move, because the rays start from the transform's new position.
  CastNeighbourRays(GetTransform());
}

void MainCubeManager::CastNeighbourRays(engine::Transform& from) {
  auto& physics = GetEngine().System<engine::PhysicsWorld>();
  const engine::Vec3 origin = from.Position();
  // These are the transform's own axes, so a rotated cube probes in rotated directions.
  const engine::Vec3 directions[] = {from.Up(), -from.Up(), from.Right(), -from.Right()};
  for (const engine::Vec3& direction : directions) {
    // Hits add to the count instead of replacing it: if a probe with 2 hits is followed by one
    // with 1 before the reset runs, the second praise text is given 3.
    if (physics.RayCast(origin, direction, probeLength_, static_cast<uint32_t>(encouragingTextHitLayerMask)))
      ++neighbourHits_;
    physics.DrawDebugLine(origin, origin + direction * probeLength_, kProbeLineColour, kProbeLineSeconds);
  }
  if (neighbourHits_ >= 1) {
    engine::Transform& anchor = *encouragingTextInstantiatePosition;
    engine::SceneObject* praise =
        engine::Instantiate(encouragingTextPrefab, anchor.Position(), engine::IdentityRotation(), &anchor);
    if (EncouragingText* text = praise ? praise->GetComponent<EncouragingText>() : nullptr)
      text->ShowText(neighbourHits_);
  }
  // Scheduled even when no ray hit, so the camera target's z goes back to 0 after a jump without
  // neighbours. Until it runs, NeighbourHits still reports the count.
  CallLater("ResetHitsCount", kHitsResetDelay);
}

void MainCubeManager::ResetHitsCount() {
  const engine::Vec3 p = cameraFollowTarget->Position();
  // Written before the count is cleared: 3 hits set z to 3, with x and y kept.
  cameraFollowTarget->SetPosition({p.x, p.y, static_cast<float>(neighbourHits_)});
  neighbourHits_ = 0;
}

void MainCubeManager::Describe(engine::TypeRegistration<MainCubeManager> type) {
  type.Field("killZoneTag", &MainCubeManager::killZoneTag)
      .Field("winZoneTag", &MainCubeManager::winZoneTag)
      .Field("powerTag", &MainCubeManager::powerTag)
      .Field("encouragingTextHitLayerMask", &MainCubeManager::encouragingTextHitLayerMask)
      .Required("encouragingTextInstantiatePosition", &MainCubeManager::encouragingTextInstantiatePosition)
      .Required("encouragingTextPrefab", &MainCubeManager::encouragingTextPrefab)
      .Field("gameOverFX", &MainCubeManager::gameOverFX)
      .Field("gameWinFX", &MainCubeManager::gameWinFX)
      .Field("onCollectPowers", &MainCubeManager::onCollectPowers)
      .Required("cameraFollowTarget", &MainCubeManager::cameraFollowTarget)
      .Required("collectItemSound", &MainCubeManager::collectItemSound)
      .Operation("ResetHitsCount", &MainCubeManager::ResetHitsCount);
}

}  // namespace Zelvorn
