/*
 * Returns the player's wording for the controller's cause, or an empty string without a controller
 * or before GameOverDone().
 */
#include "app/window/LossCause.h"

#include "game/GameController.h"

namespace zelvorn_window {

std::string LossCause() {
  const Zelvorn::GameController* controller = Zelvorn::GameController::Instance();
  if (!controller || !controller->GameOverDone()) return "";
  return std::string(Zelvorn::WordsFor(controller->Cause()).player);
}

}  // namespace zelvorn_window
