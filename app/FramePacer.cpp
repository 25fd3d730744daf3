/*
 * Brackets each frame with a shared start time: BeginFrame measures from start to start, sleep
 * included, while EndFrame stores the time since the start before it sleeps, so the cap stays out
 * of the median.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace zelvorn_app {

float FramePacer::BeginFrame() {
  const Clock::time_point now = Clock::now();
  const double seconds = frameStart_ ? std::chrono::duration<double>(now - *frameStart_).count() : kTargetSeconds;
  frameStart_ = now;
  return static_cast<float>(std::min(seconds, static_cast<double>(kMaxFrameSeconds)));
}

void FramePacer::EndFrame() {
  if (!frameStart_) return;
  const double work = std::chrono::duration<double>(Clock::now() - *frameStart_).count();
  workSeconds_.push_back(work);
  if (capped_ && work < kTargetSeconds)
    std::this_thread::sleep_for(std::chrono::duration<double>(kTargetSeconds - work));
}

std::optional<double> FramePacer::MedianWorkSeconds() const {
  if (workSeconds_.empty()) return std::nullopt;
  // nth_element reorders its range, so it works on a copy. With four samples it picks index 2, the
  // upper middle one.
  std::vector<double> sorted = workSeconds_;
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
  std::nth_element(sorted.begin(), middle, sorted.end());
  return *middle;
}

}  // namespace zelvorn_app
