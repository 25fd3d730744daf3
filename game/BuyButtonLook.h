#pragma once
// Shows on each Buy button of the shop whether its next level can be paid now: the button keeps
// its colour while the gold covers the price and is greyed when it does not or when the power is
// at its top level. A greyed button still takes the tap, which then says that gold is short.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T>
class TypeRegistration;
class Image;
}  // namespace engine

namespace Zelvorn {

class BuyButtonLook : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> buyButtons;  // by power index, as the upgrade shop lists the powers
  engine::Color readyColor{0.2f, 0.72f, 0.35f, 1.0f};  // the price is covered
  engine::Color shortColor{0.42f, 0.44f, 0.5f, 1.0f};  // too little gold, or nothing left to buy

  void OnFrame() override;

  static void Describe(engine::TypeRegistration<BuyButtonLook> type);
};

}  // namespace Zelvorn
