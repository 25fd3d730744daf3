#pragma once
// Components: the behaviour of scene objects, driven by the engine through lifecycle hooks.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Argument.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Engine;
class SceneObject;
class Transform;
struct TypeInfo;

// Which of the frame's hooks a component type overrides, so the frame loop visits only the
// components that do something there. One with none of them never waits for a first frame.
enum FrameHooks : uint8_t { kNoFrameHooks = 0, kOnFrame = 1, kOnAfterFrame = 2, kOnFirstFrame = 4, kAllFrameHooks = 7 };

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *owner_; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;
  const LifeToken& Life() const { return life_; }
  // The registered description (fields, operations), or nullptr for unregistered types.
  const TypeInfo* Type() const { return type_; }
  std::string_view TypeName() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, built and not being removed.
  bool IsActiveAndEnabled() const;
  // Its enabled hook has run more recently than its disabled hook and no removal is pending:
  // what the frame loop asks of every component every frame, kept as one flag so the loop need
  // not visit the scene objects.
  bool ReceivesFrameHooks() const { return enabledHookRan_ && !removing_; }

  // Starts a timed routine owned by this component. Its first step runs inside this call.
  // It stops when the object is deactivated or destroyed, or the component disabled.
  void StartRoutine(Routine routine);
  void StopAllRoutines();
  // Calls this component's own operation `operation` (a registered name) after `delaySeconds`
  // of scaled time. Dropped if the component is destroyed first.
  void CallLater(std::string operation, float delaySeconds);
  // The same for a method of this component's own class, called directly: for calls between
  // C++ classes, which need no registered name. T must be this component's class or a base.
  template <class T>
  void CallLater(void (T::*method)(), float delaySeconds) {
    static_assert(std::is_base_of_v<Component, T>);
    T& self = dynamic_cast<T&>(*this);
    ScheduleCall([&self, method] { (self.*method)(); }, delaySeconds);
  }

  // Lifecycle hooks, empty by default; see the frame order in Engine.h.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  // A new overlap of a trigger with `other`, reported to both sides after a physics step.
  virtual void OnTriggerContact(Collider& /*other*/) {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnQuitting() {}

  // The frame hooks T overrides (itself or through a base between it and Component).
  template <class T>
  static constexpr uint8_t FrameHooksOf() {
    return (std::is_same_v<decltype(&T::OnFrame), void (Component::*)()> ? 0 : kOnFrame) |
           (std::is_same_v<decltype(&T::OnAfterFrame), void (Component::*)()> ? 0 : kOnAfterFrame) |
           (std::is_same_v<decltype(&T::OnFirstFrame), void (Component::*)()> ? 0 : kOnFirstFrame);
  }

 private:
  friend class ComponentList;
  friend class Engine;
  friend class SceneObject;

  // Runs `call` after `delaySeconds` unless this component is destroyed first.
  void ScheduleCall(std::function<void()> call, float delaySeconds);

  SceneObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  LifeToken life_;
  bool enabled_ = true;
  bool created_ = false;         // the created hook has run
  bool enabledHookRan_ = false;  // the enabled hook ran more recently than the disabled one
  bool firstFrameDone_ = false;
  bool removing_ = false;  // its object's removal has been requested
  uint64_t creationOrder_ = 0;
  uint8_t frameHooks_ = kAllFrameHooks;
  size_t listSlots_[ComponentList::kCount] = {ComponentList::kNoSlot, ComponentList::kNoSlot, ComponentList::kNoSlot,
                                              ComponentList::kNoSlot, ComponentList::kNoSlot};
};

}  // namespace engine
