/*
 * Schedules the removal once, on the first frame, so changing destroyTime after that has no
 * effect.
 */
#include "presentation/DestroyAfter.h"

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"

namespace Zelvorn {

void DestroyAfter::OnFirstFrame() { GetEngine().RemoveAfter(Object(), destroyTime); }

void DestroyAfter::Describe(engine::TypeRegistration<DestroyAfter> type) {
  type.Field("destroyTime", &DestroyAfter::destroyTime);
}

}  // namespace Zelvorn
