/*
 * Fills the engine's type registry with the record, enums and components that scene data refers to
 * by name. For a record or component, the Add call ties the C++ type to its name, and the
 * registration it returns goes straight into that type's own Describe, which adds the fields and
 * operations. Enums have no Describe, so their value names are spelled out here.
 */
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
#include "presentation/LaunchOnly.h"
#include "presentation/LoadingScreen.h"
#include "presentation/OpenClosePanel.h"
#include "presentation/ReducedMotion.h"
#include "presentation/RotateObject.h"
#include "presentation/SettingsManager.h"
#include "presentation/ShakeTwen.h"
#include "presentation/SimpleMeshesCombine.h"
#include "presentation/TutorialManager.h"

namespace Zelvorn {

void RegisterPresentationTypes() {
  auto& registry = engine::TypeRegistry();
  TextState::Describe(registry.AddRecord<TextState>("TextState"));
  CameraFollow::Describe(registry.AddComponent<CameraFollow>("CameraFollow"));
  CameraMargins::Describe(registry.AddComponent<CameraMargins>("CameraMargins"));
  CameraShake::Describe(registry.AddComponent<CameraShake>("CameraShake"));
  EncouragingText::Describe(registry.AddComponent<EncouragingText>("EncouragingText"));
  DestroyAfter::Describe(registry.AddComponent<DestroyAfter>("DestroyAfter"));
  // ShakeTwen is declared outside Zelvorn; the unqualified name still resolves because lookup
  // carries on into the global namespace.
  ShakeTwen::Describe(registry.AddComponent<ShakeTwen>("ShakeTwen"));
  RotateObject::Describe(registry.AddComponent<RotateObject>("RotateObject"));
  LoadingScreen::Describe(registry.AddComponent<LoadingScreen>("LoadingScreen"));
  LaunchOnly::Describe(registry.AddComponent<LaunchOnly>("LaunchOnly"));
  OpenClosePanel::Describe(registry.AddComponent<OpenClosePanel>("OpenClosePanel"));
  TutorialManager::Describe(registry.AddComponent<TutorialManager>("TutorialManager"));
  SettingsManager::Describe(registry.AddComponent<SettingsManager>("SettingsManager"));
  // The names and numbers repeat the enum declarations in SimpleMeshesCombine.h by hand, so a
  // value added or renumbered there must be changed here too. Both enums are the types of fields
  // of SimpleMeshesCombine, registered just below.
  registry.AddEnum<CombineType>("CombineType", {{"IgnoreBoxColliders", 0}, {"CombineAll", 1}});
  registry.AddEnum<DeactivateType>("DeactivateType", {{"DeactivateInactiveObjects", 0}, {"DestroyInactiveObjects", 1}});
  SimpleMeshesCombine::Describe(registry.AddComponent<SimpleMeshesCombine>("SimpleMeshesCombine"));
  ReducedMotion::Describe(registry.AddComponent<ReducedMotion>("ReducedMotion"));
}

}  // namespace Zelvorn
