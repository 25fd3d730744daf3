#pragma once
// Everything the SDK stand-ins hold for one game session, in one object: the deployment
// settings, the network options and one member per stand-in. The game session owns it; the
// services reach it through Current(). A test gets fresh stand-ins by making a fresh one.
#include "sdk/DeploymentSettings.h"
#include "sdk/NetworkOptions.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/app_services/AppServices.h"
#include "sdk/app_services/RemoteConfig.h"

namespace sdk {

class StandIns {
 public:
  // Fresh stand-ins under `settings`: nothing fetched, analytics not activated, no buffered
  // events. One at a time; make it on the main thread once the engine exists (the stand-ins
  // post to its main-thread queue), and let it go before the engine does.
  explicit StandIns(DeploymentSettings settings, NetworkOptions network = {});
  // Sends the analytics events still buffered (waiting at most the shut-down grace) and stops
  // and joins the stand-ins' threads. Completions already posted are left in the engine's
  // queue, which must not be drained after this.
  ~StandIns();
  StandIns(const StandIns&) = delete;
  StandIns& operator=(const StandIns&) = delete;

  // The live stand-ins; only while one exists (HasCurrent).
  static StandIns& Current();
  static bool HasCurrent();

  const DeploymentSettings& Settings() const { return settings_; }
  const NetworkOptions& Network() const { return network_; }
  AppServices& GetAppServices() { return appServices_; }
  RemoteConfig& GetRemoteConfig() { return remoteConfig_; }
  Analytics& GetAnalytics() { return analytics_; }
  AdMediation& GetAdMediation() { return adMediation_; }

 private:
  const DeploymentSettings settings_;
  const NetworkOptions network_;
  // The stand-ins, in the order they start; they go in reverse, each stopping its own threads.
  // A new stand-in is one more member, built from its part of the settings and the network
  // options, with a Get accessor above.
  AppServices appServices_;
  RemoteConfig remoteConfig_;
  Analytics analytics_;
  AdMediation adMediation_;
};

}  // namespace sdk
