/*
 * Runs each shake as a routine of its own that moves the object around the position it had at the
 * start, then puts it back. Overlapping shakes share nothing but the transform they write.
 */
#include "presentation/CameraShake.h"

#include "engine/core/ComponentTrace.h"
#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/platform/Random.h"
#include "presentation/ReducedMotion.h"

namespace Zelvorn {

void CameraShake::OnCreated() { engine::SharedInstance<CameraShake>::Set(*this); }

void CameraShake::Shake(float duration, float intensity) {
  if (ReducedMotion::On(GetEngine())) return;  // the player asked for a camera that keeps still
  engine::TraceComponentEvent(*this, "camera_shake", [&] {
    return nlohmann::ordered_json{{"duration", engine::TraceNumber(duration)},
                                  {"intensity", engine::TraceNumber(intensity)}};
  });
  StartRoutine(ShakeRoutine(duration, intensity));
}

engine::Routine CameraShake::ShakeRoutine(float duration, float intensity) {
  engine::Transform& t = GetTransform();
  // Offsets are added to this anchor rather than to the last position, so they don't add up to a
  // drift.
  const engine::Vec3 anchor = t.Position();
  float elapsed = 0.0f;
  // A duration of 0.05 with frames of 0.02 gives three displacements, at 0, 0.02 and 0.04, and the
  // return on the fourth frame. Zero or less displaces nothing.
  while (elapsed < duration) {
    engine::RandomSource& random = engine::SharedRandom();
    const float x = random.Range(-intensity, intensity);
    const float y = random.Range(-intensity, intensity);
    const float z = random.Range(-intensity, intensity);
    t.SetPosition(anchor + engine::Vec3(x, y, z));
    elapsed += GetEngine().GetTime().Delta();
    co_await engine::NextFrame();
  }
  t.SetPosition(anchor);
}

void CameraShake::Describe(engine::TypeRegistration<CameraShake>) {}

}  // namespace Zelvorn
