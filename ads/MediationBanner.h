#pragma once
// The banner at the mediation SDK: made and shown at construction, at the bottom centre over an
// opaque black strip; the SDK loads its ads by itself. Its events change nothing.
#include <string>

namespace sdk {
class AdMediation;
}

class MediationBanner {
 public:
  // Creates, colours, subscribes and shows. `sdk` outlives the banner.
  MediationBanner(sdk::AdMediation& sdk, std::string adUnitId);

  const std::string AdUnitId;  // 16 lower-case hexadecimal digits, from the deployment settings

  // Asks the SDK to destroy the banner of AdUnitId.
  void Remove();

 private:
  sdk::AdMediation& sdk_;
};
