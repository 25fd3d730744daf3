#include "sdk/stand_ins/StandIns.h"

#include <cassert>

namespace sdk {

namespace {

StandIns* current = nullptr;

}  // namespace

StandIns::StandIns(DeploymentSettings settings, NetworkOptions network)
    : settings_(std::move(settings)),
      network_(network),
      appServices_(settings_.appServices.dependencyStatus),
      remoteConfig_(settings_.appServices.remoteConfig, network_),
      analytics_(settings_.analytics, network_),
      adMediation_(settings_.ads) {
  assert(current == nullptr && "one set of stand-ins at a time");
  current = this;
}

// Cleared before the members are destroyed, so HasCurrent is already false while they shut down.
StandIns::~StandIns() { current = nullptr; }

StandIns& StandIns::Current() {
  assert(current != nullptr);
  return *current;
}

bool StandIns::HasCurrent() { return current != nullptr; }

}  // namespace sdk
