#include "presentation/DestroyAfter.h"

#include "engine/core/Engine.h"

namespace Zelvorn {

void DestroyAfter::OnFirstFrame() { GetEngine().RemoveAfter(Object(), destroyTime); }

}  // namespace Zelvorn
