#pragma once
// One button of the arrow-control panel: steers the preview cube onto the newest cube's
// neighbour in its direction, when that cell is free.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
}

namespace Zelvorn {

class PreviewArrow : public engine::Component {
 public:
  int32_t stepX = 0;  // cells right (+) or left (-) of the newest cube
  int32_t stepY = 0;  // cells up (+) or down (-)

  static void Describe(engine::TypeRegistration<PreviewArrow> type);

  // Bound to the button's click; does nothing while no level is in play.
  void Steer();
};

}  // namespace Zelvorn
