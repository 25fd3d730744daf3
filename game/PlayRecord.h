#pragma once
// What the run has shown so far, kept by the game for the front-ends to read instead of working
// it out again: the cubes pasted over the whole run, and how the level in play ended and why.
// An engine system: made on first use, it lives as long as the engine.
#include <cstdint>

#include "engine/core/EngineSystem.h"
#include "game/LossCause.h"

namespace engine {
class Engine;
}

namespace Zelvorn {

class PlayRecord : public engine::EngineSystem {
 public:
  enum class Outcome { InPlay, Won, Lost };

  explicit PlayRecord(engine::Engine& /*engine*/) {}
  static PlayRecord& Of(engine::Engine& engine);

  void Pasted() { ++pastes_; }
  // The first end of the level in play counts; a win after a loss (or the other way) does not.
  void Won();
  void Lost(LossCause cause);

  int64_t Pastes() const { return pastes_; }
  Outcome LevelOutcome() const { return outcome_; }
  LossCause Cause() const { return cause_; }  // Unnamed unless the level in play was lost

  // A new level comes into play with the next scene.
  void SceneUnloading() override;

 private:
  int64_t pastes_ = 0;
  Outcome outcome_ = Outcome::InPlay;
  LossCause cause_ = LossCause::Unnamed;
};

}  // namespace Zelvorn
