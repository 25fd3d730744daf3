/*
 * Spaces out repeated ad loads: the wait doubles with each failure in a row until the exponent
 * reaches its cap of 6.
 */
#include "ads/LoadRetry.h"

#include <algorithm>
#include <cmath>

#include "services/MainThreadScheduler.h"

float BackOffDelay(int32_t loadRetries) {
  return static_cast<float>(std::pow(2.0, static_cast<double>(std::min(6, loadRetries))));
}

void ScheduleLoadRetry(int32_t& loadRetries, std::function<void()> requestAd) {
  // Counted before the delay is computed, so the first failure waits 2 s and not 1 s.
  loadRetries = loadRetries + 1;
  MainThreadScheduler::Schedule(std::move(requestAd), BackOffDelay(loadRetries));
}
