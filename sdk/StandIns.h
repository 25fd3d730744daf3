#pragma once
// Installs the SDK stand-ins for a run: the app-services, remote-configuration and analytics
// backends read their settings from here.
#include "sdk/DeploymentSettings.h"

namespace sdk {

// Puts every stand-in in a fresh state under `settings`: nothing fetched, analytics not
// activated, no buffered events. Main thread, before the scene is built (also between tests).
void InstallStandIns(const DeploymentSettings& settings);

// Sends the analytics events still buffered and joins the stand-ins' threads. Call once the
// engine has quit (after Engine::Quit, which sends the last events).
void ShutDownStandIns();

// The installed settings; DefaultDeploymentSettings() until InstallStandIns is called.
const DeploymentSettings& InstalledSettings();

}  // namespace sdk
