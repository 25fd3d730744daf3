#include "engine/core/DeferredCalls.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Operations.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr double kDueSlack = 1e-9;  // as for timed routines: float noise must not cost a frame
}

void DeferredCalls::Schedule(Component& component, std::string operation, float delaySeconds) {
  calls_.push_back(Call{Ref<Component>(component),
                        {},
                        std::move(operation),
                        {},
                        time_.Now() + static_cast<double>(delaySeconds),
                        time_.Frame()});
}

void DeferredCalls::Schedule(Component& component, std::function<void()> call, float delaySeconds) {
  calls_.push_back(Call{Ref<Component>(component),
                        {},
                        {},
                        std::move(call),
                        time_.Now() + static_cast<double>(delaySeconds),
                        time_.Frame()});
}

void DeferredCalls::ScheduleRemoval(SceneObject& object, float delaySeconds) {
  calls_.push_back(
      Call{{}, Ref<SceneObject>(object), {}, {}, time_.Now() + static_cast<double>(delaySeconds), time_.Frame()});
}

void DeferredCalls::RunDue() {
  const auto isDue = [this](const Call& call) {
    return time_.Frame() > call.frame && time_.Now() + kDueSlack >= call.dueAt;
  };
  // Most frames nothing is due: look before moving anything.
  if (std::none_of(calls_.begin(), calls_.end(), isDue)) return;
  std::vector<Call> due;
  std::vector<Call> waiting;
  for (Call& call : calls_) (isDue(call) ? due : waiting).push_back(std::move(call));
  calls_ = std::move(waiting);
  // Calls made from inside a due call land in calls_ and wait for a later frame.
  for (Call& call : due) {
    if (Component* component = call.component.Get()) {
      if (call.direct)
        call.direct();
      else
        CallOperation(*component, call.operation, Argument{});
    } else if (SceneObject* object = call.removal.Get()) {
      object->Remove();
    }
  }
}

}  // namespace engine
