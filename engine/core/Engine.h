#pragma once
// The engine: owns the scene's objects and runs the frame.
//
// The frame, in this order (Engine::Frame):
//  1. Systems' ScenePhase: a scene load requested during the last frame happens (SceneLoader):
//     objects not marked to survive are disabled and destroyed, the new scene is built.
//  2. Input for this frame is taken (keys, taps and clicks, focus changes; a held frame, see
//     Time::SetHold, drops all but the focus changes); tasks queued for the main thread run.
//  3. Before-first-frame hooks of components that have not had theirs (also of components
//     created during this phase).
//  4. Physics (systems' PhysicsPhase): fixed steps over scaled time, trigger contacts.
//  5. Every-frame hooks, in creation order; then the systems' FramePhase (tweens).
//  6. Timed routines whose wait is over resume; due deferred calls and timed removals run.
//  7. After-frame hooks.
//  8. Systems' RecordPhase: the headless runner writes the log lines held during the frame.
//  9. Removals requested during the frame take effect: disabled and destroyed hooks, children
//     first; references to the removed objects turn empty.
// Frame then returns, and its caller shows the result: the window draws the scene as it stands
// after the removals, the headless runner's state dump reads it.
//
// While hooks run (in Frame, while a tree goes live or is destroyed, in Quit) the scene is
// locked: RemoveNow and SceneLoader::LoadNow abort there; hooks use Remove and SceneLoader::Load, which wait
// for their point of the frame.
//
// Building (a scene load or a template instantiation) first makes the whole object tree and
// sets every field, then runs the created and enabled hooks in tree order. A component's
// created hook runs when its object is first active in the hierarchy.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/FrameInput.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SharedInstances.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/TypeNumbers.h"
#include "engine/platform/Input.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

class Preferences;
class RoutineList;
class DeferredCalls;

struct EngineSettings {
  // Where scene files are read from (by SceneLoader, which the engine only passes them to).
  std::filesystem::path assetsFolder;  // default: assets/ in the working folder
  // Empty: none, and nothing reaches the disk: stored preferences live in memory for the
  // engine's lifetime, and the files of the data folder are neither read nor written (tests).
  std::filesystem::path dataFolder;
  // Empty: <assets>/schema/scene.schema.json. The other schemas (build list, mesh) sit beside it.
  std::filesystem::path schemaFile;
};

class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine();  // destroys every object without running hooks; call Quit() first for those
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The one engine of the process. Game code reaches frame time, input and systems here.
  static Engine& Current();
  static bool HasCurrent();

  Time& GetTime() { return time_; }
  const Input& GetInput() const { return input_; }
  MainThreadQueue& MainThread() { return mainThread_; }
  Trace& GetTrace() { return trace_; }
  const std::filesystem::path& AssetsFolder() const { return assetsFolder_; }
  const std::filesystem::path& SchemaFile() const { return schemaFile_; }
  // The shared instances of this engine's classes (see SharedInstance<T>).
  SharedInstances& Shared() { return shared_; }
  // prefs.sqlite3 in the data folder (made on first use if missing), or in memory without a
  // data folder. Never throws: a folder that cannot be made gives a store that drops writes.
  Preferences& StoredPreferences();
  // The same store, opened without its error line (a damaged or unusable file) for now: that
  // line comes with the first StoredPreferences() call. For reads ahead of the game's own
  // (a scene load's preflight), so the line stays where the game's first use puts it.
  const Preferences& StoredPreferencesUnannounced();
  const std::filesystem::path& DataFolder() const { return dataFolder_; }  // empty when none
  bool HasDataFolder() const { return !dataFolder_.empty(); }

  // A system of type T, made on first use as T(Engine&). Phases reach systems in the order in
  // which they were first used.
  template <class T>
  T& System() {
    const size_t kind = TypeNumbers<EngineSystem>::Of<T>();
    if (kind < systemsByKind_.size() && systemsByKind_[kind]) return static_cast<T&>(*systemsByKind_[kind]);
    auto system = std::make_unique<T>(*this);
    T& ref = *system;
    if (kind >= systemsByKind_.size()) systemsByKind_.resize(kind + 1, nullptr);
    systemsByKind_[kind] = system.get();
    systems_.push_back(std::move(system));
    return ref;
  }

  // --- Objects ---
  // A new live, active object at the origin, as a root or under `parent`.
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
  // "/Root/Child" from the roots; nullptr when absent.
  SceneObject* Find(std::string_view absolutePath) const;
  // The first component of type T (or derived) that is enabled on an active object, in creation
  // order; nullptr when there is none.
  template <class T>
  T* FindFirstActive() const {
    // Every component of a registered type is of that type's class: one cast tells for the whole
    // type, so a level's thousands of cubes are not cast one by one.
    Component* first = nullptr;
    auto consider = [&first](Component* c) {
      if (c->IsActiveAndEnabled() && dynamic_cast<T*>(c) && (!first || c->creationOrder_ < first->creationOrder_))
        first = c;
    };
    for (const auto& [type, members] : componentsOfType_) {
      Component* sample = FirstIn(members, [](Component*) { return true; });
      if (!sample || (type && !dynamic_cast<T*>(sample))) continue;
      if (type) {
        if (Component* c = FirstIn(members, [](Component* m) { return m->IsActiveAndEnabled(); })) consider(c);
      } else {
        for (size_t i = 0; i < members.Size(); ++i)
          if (Component* c = members.At(i)) consider(c);
      }
    }
    return first ? dynamic_cast<T*>(first) : nullptr;
  }
  // The same for a registered type (exact type, not derived ones); looks only at that type's
  // components.
  Component* FindFirstActive(const TypeInfo& type) const;
  // Every live component in creation order (slots of destroyed ones are skipped).
  template <class F>
  void ForEachComponent(F&& visit) const {
    const ComponentList& all = lists_[ComponentList::kAll];
    for (size_t i = 0; i < all.Size(); ++i)
      if (Component* c = all.At(i)) visit(*c);
  }
  // Destroys at once, with hooks (authoring tools and tests; aborts inside a hook).
  void RemoveNow(SceneObject& object);
  // True while hooks run and the scene is locked (see the top of this file).
  bool HooksRunning() const { return hookWalks_ > 0; }
  // Requests the removal `seconds` of scaled time from now.
  void RemoveAfter(SceneObject& object, float seconds);

  // --- Scenes (loaded by SceneLoader) ---
  // Disables and destroys every object not marked to survive, with hooks, and drops the scene's
  // shared instances: the old scene's end, before a new one is built. Aborts inside a hook.
  void RemoveAllButSurvivors();
  // Aborts, naming `operation`, when called while hooks run (see the top of this file).
  void RequireNoHookWalk(const char* operation) const;

  // --- The frame ---
  // Input to take in the next frame's input phase.
  FrameInput& PendingInput() { return pendingInput_; }
  void Frame(float unscaledDelta);
  // Quitting hooks of every active component, then every object destroyed with its hooks.
  void Quit();

  // --- Used by building, routines and deferred calls ---
  // A new object that is not live: no hooks reach it until GoLive. The builder owns it.
  std::unique_ptr<SceneObject> MakeObject(std::string name);
  // Puts a built tree into the scene, as a root or under `parent`, keeping its local values.
  SceneObject& Adopt(std::unique_ptr<SceneObject> object, Transform* parent);
  // Marks the trees live, then runs their created and enabled hooks in tree order.
  void GoLive(const std::vector<SceneObject*>& roots);
  RoutineList& Routines() { return *routines_; }
  DeferredCalls& Deferred() { return *deferred_; }

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  // Moves the object's ownership under `parent` (nullptr: the roots); refuses cycles.
  void Reparent(SceneObject& object, SceneObject* parent);
  void RegisterComponent(Component& component);
  void UnregisterComponent(Component& component);
  // Calls `hook` on every component of `list` that takes frame hooks, by index up to the size the
  // list had when the walk began.
  template <class Hook>
  void RunFrameHook(ComponentList::Id list, Hook hook);
  void ActivateComponent(Component& component);    // created (once) and enabled hooks
  void DeactivateComponent(Component& component);  // disabled hook, routines stopped
  void RunCreatedHooks(SceneObject& object);
  void TakeInput();
  void RunFirstFrameHooks();
  void RunRemovals();
  void DestroyTree(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> Detach(SceneObject& object);
  void DestroyAllBut(bool keepSurvivors);
  // Hooks are running: structural changes that cannot wait would pull objects from under them.
  struct HookWalk {
    explicit HookWalk(Engine& engine) : engine_(engine) { ++engine_.hookWalks_; }
    ~HookWalk() { --engine_.hookWalks_; }
    HookWalk(const HookWalk&) = delete;
    HookWalk& operator=(const HookWalk&) = delete;
    Engine& engine_;
  };

  Time time_;
  Input input_;
  MainThreadQueue mainThread_;
  Trace trace_;
  SharedInstances shared_;
  FrameInput pendingInput_;
  std::filesystem::path assetsFolder_;
  std::filesystem::path schemaFile_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<Preferences> preferences_;
  std::string heldPreferencesError_;  // from StoredPreferencesUnannounced, until StoredPreferences
  std::unique_ptr<RoutineList> routines_;
  std::unique_ptr<DeferredCalls> deferred_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  // By TypeNumbers<EngineSystem>: a component that finds its system each time it is enabled (a loss enables
  // thousands of bodies) costs an index, not a hash of the type's name.
  std::vector<EngineSystem*> systemsByKind_;

  std::vector<std::unique_ptr<SceneObject>> roots_;
  // Every live component, those that override each every-frame hook, and those still waiting
  // for their first frame; all in creation order.
  ComponentList lists_[ComponentList::kEngineLists] = {
      ComponentList(ComponentList::kAll), ComponentList(ComponentList::kFrame),
      ComponentList(ComponentList::kAfterFrame), ComponentList(ComponentList::kAwaitingFirstFrame)};
  // The first component in `list` that `accepts`, or nullptr.
  template <class Accept>
  static Component* FirstIn(const ComponentList& list, Accept accepts) {
    for (size_t i = 0; i < list.Size(); ++i)
      if (Component* c = list.At(i); c && accepts(c)) return c;
    return nullptr;
  }
  uint64_t nextCreationOrder_ = 0;
  int hookWalks_ = 0;  // walks of hooks under way
  std::vector<Ref<SceneObject>> removals_;
  // Live components of each registered type (key nullptr: of no registered type), in creation
  // order. Walked as a whole only where the
  // order of the types cannot show (the earliest created of several).
  std::unordered_map<const TypeInfo*, ComponentList> componentsOfType_;
  // The lists above that hold holes, each once: a frame in which nothing was removed does not
  // walk every type's list to find that out.
  std::vector<ComponentList*> typeListsWithHoles_;
};

}  // namespace engine
