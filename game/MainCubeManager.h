#pragma once
// The player's main cube: jumps onto each pasted cube, probes its four neighbour cells with rays,
// raises a praise text for the hits, and ends the level on kill-zone and win-zone contacts.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SharedInstances.h"
#include "engine/data/Template.h"

namespace engine {
template <class T>
class TypeRegistration;
class AudioSource;
}  // namespace engine

namespace Zelvorn {

class MainCubeManager : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<MainCubeManager> type);

  std::string killZoneTag;
  std::string winZoneTag;
  std::string powerTag;
  int32_t encouragingTextHitLayerMask = 0;                            // bit per layer the neighbour rays test
  engine::Ref<engine::Transform> encouragingTextInstantiatePosition;  // the praise text's place and parent
  engine::Template encouragingTextPrefab;                             // carries an EncouragingText
  engine::Template gameOverFX;                                        // optional
  engine::Template gameWinFX;                                         // optional
  engine::Template onCollectPowers;                                   // optional
  engine::Ref<engine::Transform> cameraFollowTarget;                  // its z becomes the last hit count
  engine::Ref<engine::AudioSource> collectItemSound;                  // played on every power-pickup contact

  // The main cube of the current level scene: set on creation, dropped when the scene unloads.
  static MainCubeManager* Instance() { return engine::SharedInstance<MainCubeManager>::Get(); }

  // Moves the main cube onto `lastPoint` at once (rotation untouched), then probes from there.
  void MoveTo(engine::Transform& lastPoint);
  // Casts the four neighbour rays from `hitTargetPosition` along its up, down, right and left.
  void CastNeighbourRays(engine::Transform& hitTargetPosition);
  // Rays that hit since the last reset.
  int32_t NeighbourHits() const { return neighbourHits_; }
  // Run as a deferred call 0.1 s after every probe.
  void ResetHitsCount();

  void OnCreated() override;
  void OnTriggerContact(engine::Collider& other) override;

 private:
  void SpawnEffect(const engine::Template& effect) const;

  float probeLength_ = 1.0f;  // world units: from a cell's centre to its neighbour's
  int32_t neighbourHits_ = 0;
};

}  // namespace Zelvorn
