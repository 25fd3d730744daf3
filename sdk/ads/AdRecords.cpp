/*
 * Spells an ad format in two ways, one for ad records and one for the trace.
 */
#include "sdk/ads/AdRecords.h"

namespace sdk {

std::string AdFormatLabel(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "BANNER";
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      // Leaves the switch for the final return, which also answers for values outside the enum.
      break;
  }
  return "REWARDED";
}

std::string AdFormatWord(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      break;
  }
  return "rewarded";
}

}  // namespace sdk
