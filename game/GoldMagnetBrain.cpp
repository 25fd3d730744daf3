/*
 * Switches the magnet's sphere between two fixed radii, each change going through SetRadius, which
 * also traces it. The radius is set outright, never scaled or saved, so widening twice does not
 * add up and a single reset ends it.
 */
#include "game/GoldMagnetBrain.h"

#include "engine/core/ComponentTrace.h"
#include "engine/core/Trace.h"
#include "engine/data/Registry.h"
#include "engine/physics/SphereCollider.h"

namespace Zelvorn {

void GoldMagnetBrain::Describe(engine::TypeRegistration<GoldMagnetBrain> type) {
  type.Field("defaultMagnetRadius", &GoldMagnetBrain::defaultMagnetRadius)
      .Field("newMagnetRadius", &GoldMagnetBrain::newMagnetRadius)
      .Required("magnetSphereCollider", &GoldMagnetBrain::magnetSphereCollider)
      .Operation("WidenMagnet", &GoldMagnetBrain::WidenMagnet)
      .Operation("ResetMagnet", &GoldMagnetBrain::ResetMagnet);
}

void GoldMagnetBrain::WidenMagnet() { SetRadius(newMagnetRadius); }

void GoldMagnetBrain::ResetMagnet() { SetRadius(defaultMagnetRadius); }

void GoldMagnetBrain::SetRadius(float radius) {
  magnetSphereCollider->SetRadius(radius);
  // The fields are passed as a callable instead of finished JSON, which leaves building them to
  // the trace helper.
  engine::TraceComponentEvent(*this, "magnet_radius", [&] {
    return nlohmann::ordered_json{{"radius", engine::TraceNumber(radius)}};
  });
}

}  // namespace Zelvorn
