#pragma once
// The back-off of the interstitial and rewarded units after a failed load.
#include <cstdint>
#include <functional>

// Seconds to wait before the next load once `loadRetries` loads have failed in a row (counting
// the last): 2 to the power min(6, loadRetries), so 2, 4, 8, 16, 32, 64, 64, ...
float BackOffDelay(int32_t loadRetries);

// Counts one more failure in `loadRetries` and has the scheduler run `requestAd` after the back-off.
void ScheduleLoadRetry(int32_t& loadRetries, std::function<void()> requestAd);
