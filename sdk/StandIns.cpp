#include "sdk/StandIns.h"

#include "sdk/analytics/Analytics.h"
#include "sdk/app_services/RemoteConfig.h"

namespace sdk {

namespace {

DeploymentSettings& Installed() {
  static DeploymentSettings settings = DefaultDeploymentSettings();
  return settings;
}

}  // namespace

void InstallStandIns(const DeploymentSettings& settings) {
  // Analytics shuts down before the settings are overwritten, so the old run ends under its own
  // settings.
  Analytics::ShutDown();
  Installed() = settings;
  RemoteConfig::DefaultInstance().Reset();
}

void ShutDownStandIns() { Analytics::ShutDown(); }

const DeploymentSettings& InstalledSettings() { return Installed(); }

}  // namespace sdk
