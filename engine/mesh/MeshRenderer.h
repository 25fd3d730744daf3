#pragma once
// Draws the mesh of its object's MeshFilter. Headless runs keep it as state only.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeRegistration;

class MeshRenderer : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<MeshRenderer> type);

  Color color;               // default opaque white
  bool visible = true;       // false: not drawn, the object stays in the scene
  bool translucent = false;  // true: the window draws it blended by color.a
};

}  // namespace engine
