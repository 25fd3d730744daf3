/*
 * Keeps one slot per ad unit in three maps and routes calls by identifier to the slot that does
 * the work. Full-screen slots come into being on their first load or show, banners only through
 * CreateBanner. No field records which full-screen ad is showing: SlotOnScreen works it out from
 * the slots, and showing, closing, clicking and the screen snapshot rely on it. Time enters
 * through Advance and counts only once Initialize has succeeded.
 */
#include "sdk/ads/AdMediation.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "sdk/ads/AdMediationClock.h"

namespace sdk {

AdMediation::AdMediation(const AdsSettings& settings)
    : delivery_(engine::Engine::Current()),
      clock_(engine::Engine::Current().System<AdMediationClock>()),
      network_(settings.network, settings.fault, 1) {
  clock_.Drive(this);
}

// Stop lets go only if the clock still drives this object, so a mediation built before this one
// went keeps its frames.
AdMediation::~AdMediation() { clock_.Stop(*this); }

void AdMediation::Seed(uint64_t seed) { network_.Seed(seed); }

void AdMediation::Initialize() {
  delivery_.Trace("initialise");
  if (network_.Fault() == AdFault::NeverInitialised) return;
  // Set at once, while the event still waits in the queue, so IsInitialised is already true when
  // handlers run.
  initialised_ = true;
  delivery_.Post([this] { initialised.Raise(SdkConfiguration{}); });
}

void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  delivery_.Trace(AdFormat::Banner, adUnitId, "created");
  // The new slot is built before the old one is released, and takes over neither its background
  // nor its visibility.
  banners_[adUnitId] = std::make_unique<BannerSlot>(adUnitId, position, delivery_, network_, bannerEvents);
}

BannerSlot* AdMediation::FindBanner(const std::string& adUnitId) {
  auto it = banners_.find(adUnitId);
  if (it != banners_.end()) return it->second.get();
  engine::LogWarning("ad mediation: no banner " + adUnitId);
  return nullptr;
}

void AdMediation::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
  if (BannerSlot* banner = FindBanner(adUnitId)) banner->SetBackground(color);
}

void AdMediation::ShowBanner(const std::string& adUnitId) {
  if (BannerSlot* banner = FindBanner(adUnitId)) banner->Show();
}

void AdMediation::HideBanner(const std::string& adUnitId) {
  if (BannerSlot* banner = FindBanner(adUnitId)) banner->Hide();
}

void AdMediation::DestroyBanner(const std::string& adUnitId) {
  delivery_.Trace(AdFormat::Banner, adUnitId, "destroyed");
  banners_.erase(adUnitId);
}

FullScreenSlot& AdMediation::Slot(std::map<std::string, std::unique_ptr<FullScreenSlot>>& slots, AdFormat format,
                                  const std::string& adUnitId) {
  // Indexing adds a null entry for a new identifier, which is filled right below: the loops over
  // these maps dereference their entries unchecked.
  std::unique_ptr<FullScreenSlot>& slot = slots[adUnitId];
  if (!slot) {
    const auto* reward = format == AdFormat::Rewarded ? &rewardedEvents.rewardReceived : nullptr;
    const FullScreenAdEvents& events = format == AdFormat::Rewarded ? rewardedEvents : interstitialEvents;
    slot = std::make_unique<FullScreenSlot>(format, adUnitId, delivery_, network_, events, reward);
  }
  return *slot;
}

void AdMediation::LoadInterstitial(const std::string& adUnitId) {
  Slot(interstitials_, AdFormat::Interstitial, adUnitId).Load();
}

void AdMediation::LoadRewarded(const std::string& adUnitId) { Slot(rewarded_, AdFormat::Rewarded, adUnitId).Load(); }

// Looks up without creating: an unknown unit is simply not ready, and no slot is added for it.
bool AdMediation::IsInterstitialReady(const std::string& adUnitId) const {
  auto it = interstitials_.find(adUnitId);
  return it != interstitials_.end() && it->second->IsReady();
}

bool AdMediation::IsRewardedReady(const std::string& adUnitId) const {
  auto it = rewarded_.find(adUnitId);
  return it != rewarded_.end() && it->second->IsReady();
}

void AdMediation::ShowInterstitial(const std::string& adUnitId, const std::string&, const std::string&) {
  Show(Slot(interstitials_, AdFormat::Interstitial, adUnitId));
}

void AdMediation::ShowRewarded(const std::string& adUnitId, const std::string&, const std::string&) {
  Show(Slot(rewarded_, AdFormat::Rewarded, adUnitId));
}

void AdMediation::Show(FullScreenSlot& slot) {
  if (SlotOnScreen()) {
    // The game asking twice (a button pressed under the popup) is no fault of the player.
    engine::LogInfo("ad mediation: a full-screen ad is already on screen; the show is ignored");
    return;
  }
  // Tested before anything is drawn, so a show refused here does not use up an ad length from the
  // seed's sequence.
  if (!slot.IsReady()) {
    slot.Show(0.0f, 0.0f);  // warns, raises nothing
    return;
  }
  const float length = network_.DrawAdLength();
  // For a 30-second ad this gives 0 for CloseEarly, 30 for WatchToEnd, and otherwise the time the
  // network draws.
  const float closeAt = choice_ == ViewerChoice::CloseEarly   ? 0.0f
                        : choice_ == ViewerChoice::WatchToEnd ? length
                                                              : network_.DrawCloseTime(length);
  slot.Show(length, closeAt);
}

void AdMediation::ShowMediationDebugger() {
  engine::LogInfo("ad mediation debugger: " + std::to_string(interstitials_.size()) + " interstitial, " +
                  std::to_string(rewarded_.size()) + " rewarded and " + std::to_string(banners_.size()) +
                  " banner units; initialised: " + (initialised_ ? "yes" : "no"));
}

void AdMediation::SetViewerChoice(ViewerChoice choice) {
  choice_ = choice;
  // An ad on screen got its closing time when it was shown, so storing the choice alone would not
  // end it.
  if (choice == ViewerChoice::CloseEarly) CloseAd();
}

FullScreenSlot* AdMediation::SlotOnScreen() const {
  // Show refuses while a slot is showing, so the first match is the only one.
  for (const auto* slots : {&interstitials_, &rewarded_})
    for (const auto& [id, slot] : *slots)
      if (slot->OnScreen()) return slot.get();
  return nullptr;
}

void AdMediation::CloseAd() {
  if (FullScreenSlot* slot = SlotOnScreen()) slot->Close();
}

void AdMediation::ClickAd() {
  if (FullScreenSlot* slot = SlotOnScreen()) {
    slot->Click();
    return;
  }
  for (const auto& [id, banner] : banners_) banner->Click();
}

AdScreen AdMediation::Screen() const {
  AdScreen screen;
  for (const auto& [id, banner] : banners_)
    if (auto shown = banner->Screen()) screen.banners.push_back(*shown);
  if (const FullScreenSlot* slot = SlotOnScreen()) screen.fullScreen = slot->Screen();
  return screen;
}

void AdMediation::Advance(float seconds) {
  // Time before initialisation is dropped, not saved up: a load with 2 seconds of latency, asked
  // for 10 seconds earlier, still has its 2 seconds to wait.
  if (!initialised_) return;
  for (auto* slots : {&interstitials_, &rewarded_})
    for (auto& [id, slot] : *slots) slot->Advance(seconds);
  for (auto& [id, banner] : banners_) banner->Advance(seconds);
}

}  // namespace sdk
