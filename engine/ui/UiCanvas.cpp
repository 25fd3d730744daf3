#include "engine/ui/UiCanvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Vec2 UiCanvas::ScreenSize() const { return screenSize_.value_or(Vec2(referenceSize.x, referenceSize.y)); }

PixelRect UiCanvas::SafeArea() const { return safeArea_.value_or(PixelRect{.min = Vec2(0.0f), .size = ScreenSize()}); }

float UiCanvas::Scale() const {
  if (referenceSize.x <= 0.0f || referenceSize.y <= 0.0f) return 1.0f;
  const Vec2 area = SafeArea().size;
  return std::min(area.x / referenceSize.x, area.y / referenceSize.y);
}

void UiCanvas::OnCreated() { GetEngine().System<UiSystem>(); }

void UiCanvas::OnEnabled() { GetEngine().System<UiSystem>().AddCanvas(*this); }

void UiCanvas::OnDisabled() { GetEngine().System<UiSystem>().RemoveCanvas(*this); }

void UiCanvas::Describe(TypeRegistration<UiCanvas> type) { type.Field("referenceSize", &UiCanvas::referenceSize); }

}  // namespace engine
