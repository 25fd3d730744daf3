#pragma once
// The win panel's stars, earned by what the player can see on it: one for the win, one for
// leaving no gold behind, one for finishing with a third of the countdown or of the block budget
// still left (a level with neither gives it). Under the stars a line says how each went, and
// another what the level paid in gold.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T>
class TypeRegistration;
class Image;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace Zelvorn {

class CountdownTimer;
class LimitedCubes;

class WinStars : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> winPanel;      // filled in the frame it shows
  std::vector<engine::Ref<engine::Image>> stars;  // left to right: the first Earned() light up
  engine::Color earnedColor{1.0f, 0.84f, 0.22f, 1.0f};
  engine::Color missedColor{0.3f, 0.34f, 0.4f, 0.9f};
  engine::Ref<engine::TextLabel> factsText;   // "Gold 3/3 · 14 s left"
  engine::Ref<engine::TextLabel> rewardText;  // "+30 gold"

  // Stars earned: 1 to 3 once the panel has shown, 0 before.
  int32_t Earned() const { return earned_; }

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Describe(engine::TypeRegistration<WinStars> type);

 private:
  int32_t GoldLeft() const;
  // Whether a third of the time or blocks is left, and the words for what is.
  bool Spare(std::string& words) const;
  void Fill();

  engine::Ref<CountdownTimer> timer_;
  engine::Ref<LimitedCubes> budget_;
  int32_t goldAtStart_ = 0;   // pickups in the level
  float bankAtStart_ = 0.0f;  // gold in the bank
  float timeAtStart_ = 0.0f;  // seconds on the countdown
  int32_t blocksAtStart_ = 0;
  int32_t earned_ = 0;
};

}  // namespace Zelvorn
