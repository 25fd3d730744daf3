#pragma once
// The block budget mode: every paste spends a block, and the paste that spends the last one
// loses the level (its cube is still placed).
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
class TextLabel;
}  // namespace engine

namespace Zelvorn {

class GameController;

class LimitedCubes : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<LimitedCubes> type);

  engine::Ref<engine::SceneObject> uiPanel;        // the budget's panel
  engine::Ref<engine::TextLabel> blocksCountText;  // the blocks left
  int32_t blocksCount = 0;                         // blocks left; the scene sets the start, 1 to 100

  void InitializeLimitedCubes();  // shows the panel and puts the budget in force
  void DecreaseBlocks();          // spends one block; the last one loses while in force
  bool ModeOn() const { return modeOn_; }

  void OnFirstFrame() override;

 private:
  void ShowCount();

  engine::Ref<GameController> controller_;
  bool modeOn_ = false;
};

}  // namespace Zelvorn
