#pragma once
// One event of the ad mediation stand-in: an ordered list of handlers. Subscriptions last as long
// as the SDK; a subscriber that may go first guards its own handler (see ads/Guarded.h).
#include <functional>
#include <vector>

namespace sdk {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(const Args&...)>;

  void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
  // Runs every handler in subscription order; handlers subscribed meanwhile wait for the next
  // raise. Each runs from a copy, so one that subscribes more cannot pull itself from under its feet.
  void Raise(const Args&... args) const {
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      const Handler handler = handlers_[i];
      handler(args...);
    }
  }
  size_t HandlerCount() const { return handlers_.size(); }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace sdk
