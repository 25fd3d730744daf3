#pragma once
// Engine systems (physics, tweens, audio, UI input) plug into fixed phases of the frame.
namespace engine {

struct FrameInput;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Phase 1, before the frame's time starts: a requested scene load (SceneLoader).
  virtual void ScenePhase() {}
  // Phase 2: pointer taps and UI clicks of this frame (the UI system takes them).
  virtual void InputPhase(const FrameInput& /*input*/) {}
  // Phase 4: `scaledDelta` seconds of game time to simulate.
  virtual void PhysicsPhase(float /*scaledDelta*/) {}
  // Phase 5, after every component's every-frame hook.
  virtual void FramePhase(float /*scaledDelta*/) {}
  // Phase 8: the window draws, the headless runner records.
  virtual void RecordPhase() {}
  // Before a scene load destroys the old scene's objects.
  virtual void SceneUnloading() {}
};

}  // namespace engine
