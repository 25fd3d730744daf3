/*
 * A marker without data: CameraFollow finds the margin object by this type.
 */
#include "presentation/CameraMargins.h"

#include "engine/data/Registry.h"

namespace Zelvorn {

void CameraMargins::Describe(engine::TypeRegistration<CameraMargins>) {}

}  // namespace Zelvorn
