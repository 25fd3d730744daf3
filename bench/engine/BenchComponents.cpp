/*
 * Makes the benchmark components known to the type registry, so that generated files can name them
 * and set their fields by the strings given here.
 */
#include "bench/engine/BenchComponents.h"

#include "engine/data/Registry.h"
#include "engine/mesh/MeshTypes.h"

namespace bench {

void RegisterBenchTypes() {
  engine::RegisterMeshTypes();
  engine::TypeRegistry().AddComponent<Idle>("Idle");
  engine::TypeRegistry().AddComponent<Spinner>("Spinner").Field("speed", &Spinner::speed).Field("axis", &Spinner::axis);
  engine::TypeRegistry()
      .AddComponent<Marker>("Marker")
      .Field("label", &Marker::label)
      .Field("index", &Marker::index)
      .Field("anchor", &Marker::anchor);
}

}  // namespace bench
