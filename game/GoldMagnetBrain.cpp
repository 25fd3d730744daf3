#include "game/GoldMagnetBrain.h"

#include "engine/data/Registry.h"
#include "engine/physics/SphereCollider.h"

namespace Zelvorn {

void GoldMagnetBrain::Describe(engine::TypeRegistration<GoldMagnetBrain> type) {
  type.Field("defaultMagnetRadius", &GoldMagnetBrain::defaultMagnetRadius)
      .Field("newMagnetRadius", &GoldMagnetBrain::newMagnetRadius)
      .Field("magnetSphereCollider", &GoldMagnetBrain::magnetSphereCollider)
      .Operation("WidenMagnet", &GoldMagnetBrain::WidenMagnet)
      .Operation("ResetMagnet", &GoldMagnetBrain::ResetMagnet);
}

void GoldMagnetBrain::WidenMagnet() { magnetSphereCollider->SetRadius(newMagnetRadius); }

void GoldMagnetBrain::ResetMagnet() { magnetSphereCollider->SetRadius(defaultMagnetRadius); }

}  // namespace Zelvorn
