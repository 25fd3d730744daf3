#include "services/MainThreadScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/platform/Log.h"

void MainThreadScheduler::Schedule(std::function<void()> action, float delay) {
  if (MainThreadScheduler* scheduler = engine::SharedInstance<MainThreadScheduler>::Get())
    scheduler->pendingJobs.emplace_back(std::move(action), delay);
}

void MainThreadScheduler::OnCreated() {
  engine::SharedInstance<MainThreadScheduler>::SetIfNone(*this, engine::SharedScope::Launch);
}

void MainThreadScheduler::OnFrame() {
  // The ads' clocks (the warning's countdown, the cycle) run on while an ad holds game time.
  const float elapsed = GetEngine().GetTime().ServiceDelta();
  // Downwards by index: actions only ever append, behind the walk, so every index below the
  // current one still names the job it named when the pass began.
  for (size_t i = pendingJobs.size(); i-- > 0;) {
    pendingJobs[i].timeLeft -= elapsed;
    if (pendingJobs[i].timeLeft > 0.0f) continue;
    std::function<void()> action = std::move(pendingJobs[i].action);
    pendingJobs.erase(pendingJobs.begin() + static_cast<std::ptrdiff_t>(i));
    if (!action) continue;
    // A failing job must not take the jobs behind it down with it.
    try {
      action();
    } catch (const std::exception& e) {
      engine::LogError(std::string("a scheduled job failed: ") + e.what());
    }
  }
}

void MainThreadScheduler::Describe(engine::TypeRegistration<MainThreadScheduler>) {}
