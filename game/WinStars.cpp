/*
 * Rates a win by comparing the level at its start with the level when the win panel appears.
 * OnFirstFrame records time, blocks, bank balance and pickups as baselines. OnFrame waits for the
 * panel, then Fill counts the stars from GoldLeft and Spare and writes the texts.
 */
#include "game/WinStars.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/CountdownTimer.h"
#include "game/EconomicSystem.h"
#include "game/Gold.h"
#include "game/LimitedCubes.h"

namespace Zelvorn {

namespace {
constexpr float kSpareShare = 1.0f / 3.0f;  // of the countdown or the budget
}

void WinStars::OnFirstFrame() {
  timer_ = GetEngine().FindFirstActive<CountdownTimer>();
  budget_ = GetEngine().FindFirstActive<LimitedCubes>();
  if (const CountdownTimer* timer = timer_.Get()) timeAtStart_ = timer->timeRemaining;
  if (const LimitedCubes* budget = budget_.Get()) blocksAtStart_ = budget->blocksCount;
  if (const EconomicSystem* bank = EconomicSystem::Instance()) bankAtStart_ = bank->Amount();
  goldAtStart_ = GoldLeft();
}

void WinStars::OnFrame() {
  // Fill sets earned_ to at least 1, so this test lets it run once and the result stays fixed
  // afterwards.
  if (earned_ == 0 && winPanel && winPanel->ActiveInHierarchy()) Fill();
}

int32_t WinStars::GoldLeft() const {
  int32_t left = 0;
  GetEngine().ForEachComponent([&left](engine::Component& c) {
    // A pickup already marked for removal counts as taken, although its component still exists.
    if (dynamic_cast<Gold*>(&c) && !c.Object().RemovalPending()) ++left;
  });
  return left;
}

bool WinStars::Spare(std::string& words) const {
  // The countdown comes first: when a level has both limits, the blocks are not considered. Of 60
  // seconds, 25 left earn the star and 15 do not.
  if (const CountdownTimer* timer = timer_.Get(); timer && timeAtStart_ > 0.0f) {
    // Only the words are rounded up: 14.2 seconds read "15 s left", while the test uses the exact
    // time.
    words = std::to_string(static_cast<int32_t>(std::ceil(timer->timeRemaining))) + " s left";
    return timer->timeRemaining >= kSpareShare * timeAtStart_;
  }
  if (const LimitedCubes* budget = budget_.Get(); budget && blocksAtStart_ > 0) {
    words = std::to_string(budget->blocksCount) + " blocks left";
    return static_cast<float>(budget->blocksCount) >= kSpareShare * static_cast<float>(blocksAtStart_);
  }
  words = "no limit";
  return true;
}

void WinStars::Fill() {
  const int32_t taken = goldAtStart_ - GoldLeft();
  std::string spareWords;
  const bool spare = Spare(spareWords);
  // A level without gold gives the gold star, as 0 equals 0. Two of three pickups with time to
  // spare make 1 + 0 + 1 = 2 stars.
  earned_ = 1 + (taken == goldAtStart_ ? 1 : 0) + (spare ? 1 : 0);
  for (size_t i = 0; i < stars.size(); ++i)
    if (engine::Image* star = stars[i].Get())
      star->color = static_cast<int32_t>(i) < earned_ ? earnedColor : missedColor;
  if (engine::TextLabel* facts = factsText.Get())
    facts->SetText("Gold " + std::to_string(taken) + "/" + std::to_string(goldAtStart_) + "  \xc2\xb7  " + spareWords);
  if (engine::TextLabel* reward = rewardText.Get()) {
    const EconomicSystem* bank = EconomicSystem::Instance();
    // The balance's change since the first frame: 120 gold then and 150 now show "+30 gold".
    // Without a bank it shows +0.
    const auto paid = static_cast<int32_t>(std::lround(bank ? bank->Amount() - bankAtStart_ : 0.0f));
    reward->SetText("+" + std::to_string(paid) + " gold");
  }
}

void WinStars::Describe(engine::TypeRegistration<WinStars> type) {
  type.Field("winPanel", &WinStars::winPanel)
      .Field("stars", &WinStars::stars)
      .Field("earnedColor", &WinStars::earnedColor)
      .Field("missedColor", &WinStars::missedColor)
      .Field("factsText", &WinStars::factsText)
      .Field("rewardText", &WinStars::rewardText);
}

}  // namespace Zelvorn
