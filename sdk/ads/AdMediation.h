#pragma once
// The ad mediation SDK stand-in: initialisation; banners created, shown, hidden and destroyed by
// ad unit identifier (they load their ads by themselves); interstitial and rewarded ads loaded,
// asked for readiness and shown by ad unit identifier; the events of each format; and the viewer
// in front of the screen. Behind it a simulated network (SimulatedNetwork) set by the deployment
// settings and the run's seed.
//
// One of the stand-ins (StandIns::GetAdMediation): the session owns it, its subscriptions and its
// ads. An engine system (AdMediationClock) advances it every frame on unscaled frame time, since
// ads are not part of the game's world; its clocks stand still until it is initialised (loads
// asked for earlier wait). Every event reaches its handlers through the main-thread queue, at the
// next frame's drain; events still queued when it goes are dropped. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "sdk/DeploymentSettings.h"
#include "sdk/ads/AdDelivery.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdScreen.h"
#include "sdk/ads/BannerSlot.h"
#include "sdk/ads/FullScreenSlot.h"
#include "sdk/ads/SimulatedNetwork.h"
#include "sdk/ads/ViewerChoice.h"

namespace sdk {

class AdMediationClock;

class AdMediation {
 public:
  // Under `settings`, drawing from seed 1 until Seed. Once the engine exists.
  explicit AdMediation(const AdsSettings& settings);
  ~AdMediation();
  AdMediation(const AdMediation&) = delete;
  AdMediation& operator=(const AdMediation&) = delete;

  // The run's seed: the network's draws start again from it (ads already loaded keep their
  // answers). Before the scene is built.
  void Seed(uint64_t seed);

  // --- Start-up ---
  // Raises `initialised` at the next drain (never with the "never_initialised" fault). No list of
  // ad units is needed: any identifier works.
  void Initialize();
  bool IsInitialised() const { return initialised_; }

  // --- Banners ---
  // Creates (or creates anew) the banner of `adUnitId`, hidden, and starts loading its ads.
  void CreateBanner(const std::string& adUnitId, BannerPosition position);
  void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  void DestroyBanner(const std::string& adUnitId);

  // --- Interstitial and rewarded ads ---
  // Raises loaded or load failed later; a load while one is under way is answered once.
  void LoadInterstitial(const std::string& adUnitId);
  void LoadRewarded(const std::string& adUnitId);
  bool IsInterstitialReady(const std::string& adUnitId) const;
  bool IsRewardedReady(const std::string& adUnitId) const;
  // With an ad ready: displayed and revenue paid, then hidden when the viewer closes it (a
  // rewarded ad raises reward received first when it has run to its end), or instead failed to
  // display. With no ad ready, or while another full-screen ad is on screen: a warning line and
  // no event at all. The placement and custom data are only passed on.
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {},
                        const std::string& customData = {});
  void ShowRewarded(const std::string& adUnitId, const std::string& placement = {}, const std::string& customData = {});

  // The stand-in's diagnostics: one information line listing the units it knows.
  void ShowMediationDebugger();

  AdEvent<SdkConfiguration> initialised;
  FullScreenAdEvents interstitialEvents;
  RewardedAdEvents rewardedEvents;
  BannerAdEvents bannerEvents;

  // --- The viewer ---
  // Applies to the ad on screen (closing it now for CloseEarly) and to every later one.
  void SetViewerChoice(ViewerChoice choice);
  // The window's close button: closes the full-screen ad on screen, if any.
  void CloseAd();
  // A tap on the full-screen ad on screen, else on a shown banner.
  void ClickAd();
  AdScreen Screen() const;

  // `seconds` of unscaled time pass: loads answer, ads age and run, banners refresh.
  void Advance(float seconds);

 private:
  FullScreenSlot& Slot(std::map<std::string, std::unique_ptr<FullScreenSlot>>& slots, AdFormat format,
                       const std::string& adUnitId);
  void Show(FullScreenSlot& slot);
  FullScreenSlot* SlotOnScreen() const;
  BannerSlot* FindBanner(const std::string& adUnitId);

  AdDelivery delivery_;
  AdMediationClock& clock_;  // the engine's, which outlives this
  SimulatedNetwork network_;
  ViewerChoice choice_ = ViewerChoice::AsSettingsSay;
  bool initialised_ = false;
  // By ad unit identifier, in identifier order, so that every frame advances them in one order.
  std::map<std::string, std::unique_ptr<FullScreenSlot>> interstitials_;
  std::map<std::string, std::unique_ptr<FullScreenSlot>> rewarded_;
  std::map<std::string, std::unique_ptr<BannerSlot>> banners_;
};

}  // namespace sdk
