#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

#include "app/AutoplayLayout.h"
#include "app/levelcheck/WinningPath.h"
#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "game/EconomicSystem.h"
#include "game/GameController.h"
#include "game/LevelSystem.h"
#include "game/Power.h"
#include "game/PreviewArrow.h"
#include "game/UpgradeSystem.h"

namespace zelvorn_app {

namespace {

const engine::Vec2 kScreenCentre{0.5f, 0.5f};
constexpr int32_t kArrowPower = 3;  // the shop entry and pickup index of the arrow panel
const char* const kShopButton = "/Canvas/Shop Button";

bool Shows(const engine::Ref<engine::SceneObject>& panel) { return panel && panel->ActiveInHierarchy(); }

std::string LevelLabel() {
  const Zelvorn::LevelSystem* levels = Zelvorn::LevelSystem::Instance();
  return levels && levels->currentLeveltext ? levels->currentLeveltext->Text() : std::string("Level ?");
}

}  // namespace

AutoplayBot::AutoplayBot(engine::Engine& engine, double frameTime, AutoplayOptions options)
    : engine_(engine), frameTime_(frameTime), options_(options), reactions_(options.reaction, options.seed) {}

bool AutoplayBot::AfterFrame() {
  const Zelvorn::GameController* level = Zelvorn::GameController::Instance();
  if (!level || stage_ == Stage::Done) return stage_ == Stage::Done;
  const bool lost = Shows(level->levelOverPanel), won = Shows(level->levelWinPanel);
  // An ad or its warning covers the game: a finger would reach nothing, so the bot waits it out.
  const bool covered = engine_.GetTime().Holding();
  if (!clicksToMake_.empty()) {  // one button a frame, as a finger would
    if (covered) return false;
    engine_.PendingInput().clicks.push_back(clicksToMake_.front());
    clicksToMake_.erase(clicksToMake_.begin());
    return false;
  }
  if (stage_ == Stage::WaitingForLevel) {
    if (!lost && !won) StartLevel(*level);
    return false;
  }
  if (lost || won)
    EndLevel(*level, won && !lost);
  else if (!covered)
    Play(*level);
  return stage_ == Stage::Done;
}

void AutoplayBot::StartLevel(const Zelvorn::GameController& level) {
  if (levelsToPlay_ == 0 && Zelvorn::LevelSystem::Instance())
    levelsToPlay_ = static_cast<int>(Zelvorn::LevelSystem::Instance()->levelPrefabs.size());
  stage_ = Stage::Playing;
  levelStartFrame_ = engine_.GetTime().Frame();
  initialCubes_ = level.cubeSpawner->ChildCount();
  cubesSeen_ = -1;
  results_.push_back(AutoplayResult{LevelLabel()});
  ShopBeforeTheFirstPaste();
}

// The one purchase that pays for the bot: a longer arrow panel, in a level that holds its
// pickup, bought before the first paste starts any countdown.
void AutoplayBot::ShopBeforeTheFirstPaste() {
  const Zelvorn::UpgradeSystem* shop = Zelvorn::UpgradeSystem::Instance();
  const Zelvorn::EconomicSystem* bank = Zelvorn::EconomicSystem::Instance();
  if (!shop || !bank || shop->powerUpgrades.size() <= kArrowPower) return;
  const Zelvorn::PowerUpgrade& arrows = shop->powerUpgrades[kArrowPower];
  if (arrows.upgradeLevel >= arrows.MaxLevel() || bank->Amount() < static_cast<float>(arrows.upgradePrice)) return;
  if (!arrows.powerPriceText || !arrows.powerPriceText->Object().Parent()) return;
  bool pickupInLevel = false;
  engine_.ForEachComponent([&](engine::Component& component) {
    const auto* power = dynamic_cast<const Zelvorn::Power*>(&component);
    pickupInLevel = pickupInLevel || (power && power->IsActiveAndEnabled() && power->powerIndex == kArrowPower);
  });
  if (!pickupInLevel) return;
  const engine::SceneObject& entry = *arrows.powerPriceText->Object().Parent();
  clicksToMake_ = {kShopButton, entry.Path() + "/Buy Button", entry.Parent()->Path() + "/Close Button"};
}

void AutoplayBot::Play(const Zelvorn::GameController& level) {
  const int cubes = level.cubeSpawner->ChildCount();
  if (cubes != cubesSeen_) {  // the level changed under the plan: plan again from what shows
    cubesSeen_ = cubes;
    const levelcheck::LevelLayout layout = LayoutOfLiveLevel(engine_, level);
    newest_ = layout.newest;
    plan_ = levelcheck::FindWinningPath(layout).path;
    sawPreviewOnPlan_ = false;
    tapFrame_.reset();
  }
  if (!level.cubeToPlace) return;
  const bool human = options_.player == AutoplayOptions::Player::Human;
  if (plan_.empty()) {
    // No way to win from here. A person taps on rather than wait for ever, which ends the level.
    if (human) TapLikeAPerson(true);
    return;
  }
  const engine::Vec3 preview = level.cubeToPlace->Position();
  const bool onPlan = NearestCell(preview.x, preview.y, preview.z) == plan_.front();
  if (human) {
    TapLikeAPerson(onPlan);
    if (!onPlan && !tapFrame_) SteerTowardsPlan();
    return;
  }
  if (!onPlan) {
    SteerTowardsPlan();
    return;
  }
  // Taps again next frame should this one not reach the game (a panel over the tap area); the
  // paste it makes brings a new plan.
  engine_.PendingInput().taps.push_back(kScreenCentre);
}

// The decision is made when the preview is seen arriving; the tap follows a reaction time later
// whatever has happened since. A tap that pastes nothing (a panel took it) leaves the preview
// where it was, so the next look decides again.
void AutoplayBot::TapLikeAPerson(bool previewOnPlan) {
  const uint64_t frame = engine_.GetTime().Frame();
  if (tapFrame_) {
    if (frame < *tapFrame_) return;
    engine_.PendingInput().taps.push_back(kScreenCentre);
    tapFrame_.reset();
    sawPreviewOnPlan_ = false;
    return;
  }
  if (previewOnPlan && !sawPreviewOnPlan_) {
    // The tap goes in with the frame after `tapFrame_`, as the perfect bot's with the next one.
    const auto wait = static_cast<uint64_t>(std::ceil(reactions_.Draw() / frameTime_ - 1e-9));
    tapFrame_ = frame + (wait > 0 ? wait - 1 : 0);
  }
  sawPreviewOnPlan_ = previewOnPlan;
}

// While the arrow panel shows, a player need not wait for the preview: the arrow towards the
// plan's next cell puts it there.
void AutoplayBot::SteerTowardsPlan() {
  const int stepX = plan_.front().x - newest_.x, stepY = plan_.front().y - newest_.y;
  const Zelvorn::PreviewArrow* arrow = nullptr;
  engine_.ForEachComponent([&](engine::Component& component) {
    auto* candidate = dynamic_cast<Zelvorn::PreviewArrow*>(&component);
    if (!arrow && candidate && candidate->IsActiveAndEnabled() && candidate->stepX == stepX &&
        candidate->stepY == stepY)
      arrow = candidate;
  });
  if (arrow) engine_.PendingInput().clicks.push_back(arrow->Object().Path());
}

void AutoplayBot::EndLevel(const Zelvorn::GameController& level, bool won) {
  AutoplayResult& result = results_.back();
  result.won = won;
  // Counted from the taken cells: a loss blows the cubes off the spawner.
  result.pastes = static_cast<int>(level.OccupiedPositions().size()) - initialCubes_;
  result.seconds = static_cast<double>(engine_.GetTime().Frame() - levelStartFrame_) * frameTime_;
  if (options_.attempts > 0) {
    if (static_cast<int>(results_.size()) >= options_.attempts) {
      stage_ = Stage::Done;
      return;
    }
    const engine::SceneObject& panel = won ? *level.levelWinPanel : *level.levelOverPanel;
    engine_.PendingInput().clicks.push_back(panel.Path() + "/Restart Button");
    stage_ = Stage::WaitingForLevel;
    return;
  }
  const bool roundDone = static_cast<int>(results_.size()) >= levelsToPlay_;
  if (!won || roundDone) {
    stage_ = Stage::Done;
    return;
  }
  const std::string next = level.levelWinPanel->Path() + "/Next Button";
  if (engine_.GetTime().Holding())  // the ad that the win brought first
    clicksToMake_.push_back(next);
  else
    engine_.PendingInput().clicks.push_back(next);
  stage_ = Stage::WaitingForLevel;
}

bool AutoplayBot::Succeeded() const {
  if (options_.attempts > 0) return static_cast<int>(results_.size()) == options_.attempts && stage_ == Stage::Done;
  return WonEveryLevel();
}

bool AutoplayBot::WonEveryLevel() const {
  return levelsToPlay_ > 0 && static_cast<int>(results_.size()) == levelsToPlay_ && results_.back().won;
}

void AutoplayBot::Report(std::ostream& out) const {
  for (const AutoplayResult& r : results_)
    out << "autoplay: " << r.level << ": " << (r.won ? "won" : "lost") << " after " << r.pastes << " pastes in "
        << std::fixed << std::setprecision(2) << r.seconds << " s\n";
  if (options_.attempts > 0) {
    const auto wins = std::count_if(results_.begin(), results_.end(), [](const AutoplayResult& r) { return r.won; });
    out << "autoplay: won " << wins << " of " << results_.size() << " attempts\n";
    return;
  }
  out << "autoplay: " << (WonEveryLevel() ? "won every level" : "did not win every level") << '\n';
}

}  // namespace zelvorn_app
