/*
 * Turns the object about its local axis every frame, unless the stored reduced-motion choice is
 * on.
 */
#include "presentation/RotateObject.h"

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "presentation/ReducedMotion.h"

namespace Zelvorn {

void RotateObject::OnFrame() {
  if (ReducedMotion::On(GetEngine())) return;  // a spin is only for show
  // Scaling by the frame's time keeps the speed independent of frame rate: 90 degrees per second
  // over 0.02 s gives 1.8 degrees.
  GetTransform().RotateLocal(position, spped * GetEngine().GetTime().Delta());
}

void RotateObject::Describe(engine::TypeRegistration<RotateObject> type) {
  type.Field("position", &RotateObject::position).Field("spped", &RotateObject::spped);
}

}  // namespace Zelvorn
