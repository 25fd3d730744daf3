#pragma once
// A filled rect, or a sprite stretched over its element's rect.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeRegistration;

class Image final : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<Image> type);

  std::string sprite;         // sprite asset name; "" draws a plain rect of `color`
  Color color;                // tint, default opaque white
  bool blocksTouches = true;  // taps on it stop here instead of reaching what lies behind
};

}  // namespace engine
