#include "ads/GameCover.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace {

// Sinks the music while anything covers the game, looked at once a frame: a warning that hands
// over to its ad lets go and takes hold within one call, and the music must not rise in between.
class CoveredMusic : public engine::EngineSystem {
 public:
  explicit CoveredMusic(engine::Engine& engine) : engine_(engine) {}
  void FramePhase(float) override {
    engine_.System<engine::AudioMixer>().SetDuck("Music", engine_.GetTime().Holding() ? kCoveredMusicDuck : 0.0f);
  }

 private:
  engine::Engine& engine_;
};

}  // namespace

void CoverGame(std::string_view cover, bool covered) {
  if (!engine::Engine::HasCurrent()) return;
  engine::Engine& engine = engine::Engine::Current();
  engine.GetTime().SetHold(cover, covered);
  engine.System<CoveredMusic>();
}
