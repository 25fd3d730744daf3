/*
 * Keeps the blocks left and their label, and ends the level through the game controller when the
 * last one is spent. The first frame looks up the controller before the mode comes on, so a loss
 * has somewhere to go.
 */
#include "game/LimitedCubes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/ui/TextLabel.h"
#include "game/GameController.h"

namespace Zelvorn {

void LimitedCubes::OnFirstFrame() {
  controller_ = GetEngine().FindFirstActive<GameController>();
  InitializeLimitedCubes();
  ShowCount();
}

void LimitedCubes::InitializeLimitedCubes() {
  uiPanel->SetActive(true);
  modeOn_ = true;
}

void LimitedCubes::ShowCount() { blocksCountText->SetText(std::to_string(blocksCount)); }

void LimitedCubes::DecreaseBlocks() {
  // From 3 in force, two calls show 2 and then 1; the third takes the next branch and loses.
  if (blocksCount > 1) {
    --blocksCount;
    ShowCount();
  } else if (modeOn_) {
    // The count and its label stay as they are: the level ends on this block.
    if (GameController* controller = controller_.Get()) controller->GameOverBecause(LossCause::OutOfBlocks);
    Object().SetActive(false);
  } else {
    // Reached only with the mode off, where nothing stops at zero: 1 becomes 0, then -1.
    --blocksCount;
    ShowCount();
  }
}

void LimitedCubes::Describe(engine::TypeRegistration<LimitedCubes> type) {
  type.Required("uiPanel", &LimitedCubes::uiPanel)
      .Required("blocksCountText", &LimitedCubes::blocksCountText)
      .Field("blocksCount", &LimitedCubes::blocksCount)
      .Operation("InitializeLimitedCubes", &LimitedCubes::InitializeLimitedCubes)
      .Operation("DecreaseBlocks", &LimitedCubes::DecreaseBlocks);
}

}  // namespace Zelvorn
