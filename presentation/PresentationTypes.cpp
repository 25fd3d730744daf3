#include "presentation/PresentationTypes.h"

#include "engine/anim/AnimationController.h"
#include "engine/data/Registry.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/TextLabel.h"
#include "presentation/CameraFollow.h"
#include "presentation/CameraMargins.h"
#include "presentation/CameraShake.h"
#include "presentation/DestroyAfter.h"
#include "presentation/EncouragingText.h"

namespace Zelvorn {

void RegisterPresentationTypes() {
  auto& registry = engine::TypeRegistry();
  TextState::Describe(registry.AddRecord<TextState>("TextState"));
  CameraFollow::Describe(registry.AddComponent<CameraFollow>("CameraFollow"));
  CameraMargins::Describe(registry.AddComponent<CameraMargins>("CameraMargins"));
  CameraShake::Describe(registry.AddComponent<CameraShake>("CameraShake"));
  EncouragingText::Describe(registry.AddComponent<EncouragingText>("EncouragingText"));
  DestroyAfter::Describe(registry.AddComponent<DestroyAfter>("DestroyAfter"));
}

}  // namespace Zelvorn
