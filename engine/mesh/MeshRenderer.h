#pragma once
// Draws the mesh of its object's MeshFilter. Headless runs keep it as state only.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// How the window paints a renderer's surface, beyond its colour. Headless runs only keep it.
enum class MeshSurface {
  Plain,    // lit colour
  Ghost,    // a see-through stand-in: pulsing, outlined, drawn over everything
  Stripes,  // diagonal warning stripes with a dark frame
  Checker,  // a finish-line checkerboard with a glowing rim
  Burst,    // a flash that grows and fades out over a third of a second after it appears
  Face,     // lit colour with a cheerful face on its front (-z) side
};

template <class T>
class TypeRegistration;

class MeshRenderer : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<MeshRenderer> type);

  Color color;               // default opaque white
  bool visible = true;       // false: not drawn, the object stays in the scene
  bool translucent = false;  // true: the window draws it blended by color.a
  MeshSurface surface = MeshSurface::Plain;
};

}  // namespace engine
