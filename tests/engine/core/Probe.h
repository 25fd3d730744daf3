/*
 * Hooks and pings become "label:what" strings in one process-wide list, which Take() hands over
 * and empties. A test registers the type, drives an engine and then compares the taken list with
 * the order it expects. The list outlives any single engine or test, so leftovers have to be taken
 * before a new sequence is recorded.
 */
#pragma once
// A component that records every hook it receives, so tests can assert the whole order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"

namespace probe {

inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class Probe : public engine::Component {
 public:
  std::string label = "probe";
  engine::Ref<engine::SceneObject> buddy;
  int pings = 0;

  void Ping() {
    ++pings;
    Record("ping");
  }
  void Record(const std::string& what) { Events().push_back(label + ":" + what); }

  void OnCreated() override { Record("created"); }
  void OnEnabled() override { Record("enabled"); }
  void OnFirstFrame() override { Record("first-frame"); }
  void OnFrame() override { Record("frame"); }
  void OnAfterFrame() override { Record("after-frame"); }
  void OnDisabled() override { Record("disabled"); }
  void OnDestroyed() override { Record("destroyed"); }
  void OnFocusChanged(bool focused) override { Record(focused ? "focus" : "unfocus"); }
  void OnQuitting() override { Record("quitting"); }
};

inline void Register() {
  engine::TypeRegistry()
      .AddComponent<Probe>("Probe")
      .Field("label", &Probe::label)
      .Field("buddy", &Probe::buddy)
      .Operation("Ping", &Probe::Ping);
}

// Events recorded so far, then forgets them.
inline std::vector<std::string> Take() {
  std::vector<std::string> out;
  // Swapping with an empty vector moves the strings out uncopied and clears the shared list, so a
  // second call in a row returns nothing.
  out.swap(Events());
  return out;
}

}  // namespace probe
