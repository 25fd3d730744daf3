#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "engine/core/DeferredCalls.h"
#include "engine/core/RoutineList.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"

namespace engine {

namespace {

Engine* current = nullptr;

// Relative to the working folder: whoever runs the engine elsewhere names its assets.
constexpr const char* kAssetsFolder = "assets";

// SQLite's name for a database that lives in memory only: no file is ever made for it.
constexpr const char* kMemoryStore = ":memory:";

// The store file inside `folder`, making the folder when it is missing. A folder that cannot be
// made (a file stands in its path) is logged; the store then fails to open and drops its writes.
std::filesystem::path StoreFileIn(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder that already exists is not an error; the error code replaces an exception on failure.
  std::filesystem::create_directories(folder, error);
  if (error) LogError("cannot create the data folder " + folder.string() + ": " + error.message());
  return folder / "prefs.sqlite3";
}

}  // namespace

Engine::Engine(EngineSettings settings)
    : assetsFolder_(settings.assetsFolder.empty() ? std::filesystem::path(kAssetsFolder) : settings.assetsFolder),
      schemaFile_(settings.schemaFile.empty() ? std::filesystem::path(kAssetsFolder) / "schema" / "scene.schema.json"
                                              : settings.schemaFile),
      dataFolder_(std::move(settings.dataFolder)),
      routines_(std::make_unique<RoutineList>(time_)),
      deferred_(std::make_unique<DeferredCalls>(time_)) {
  assert(current == nullptr && "one engine at a time");
  current = this;
}

Engine::~Engine() {
  // Routines go while their components still exist, then objects while the systems do. `current`
  // is cleared last, so destructors can still reach the engine.
  routines_.reset();
  roots_.clear();
  systems_.clear();
  current = nullptr;
}

Engine& Engine::Current() {
  assert(current != nullptr);
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

Preferences& Engine::StoredPreferences() {
  StoredPreferencesUnannounced();
  // The store may have been opened by the unannounced call, so its error is held until this one.
  // The exchange empties it, which keeps it from being logged twice.
  if (!heldPreferencesError_.empty()) LogError(std::exchange(heldPreferencesError_, {}));
  return *preferences_;
}

const Preferences& Engine::StoredPreferencesUnannounced() {
  if (!preferences_) {
    preferences_ = std::make_unique<Preferences>(Preferences::Open(
        HasDataFolder() ? StoreFileIn(dataFolder_) : std::filesystem::path(kMemoryStore), heldPreferencesError_));
    // Tracing is checked at each write, so it doesn't matter whether it was on when the store was
    // opened.
    preferences_->SetWriteObserver([this](const PreferenceWrite& write) {
      if (trace_.Enabled())
        trace_.Record(time_.Frame(), "pref", {{"key", write.key}, {"kind", write.kind}, {"value", write.value}});
    });
  }
  return *preferences_;
}

// --- Objects ---

std::unique_ptr<SceneObject> Engine::MakeObject(std::string name) {
  return std::make_unique<SceneObject>(*this, std::move(name));
}

SceneObject& Engine::Adopt(std::unique_ptr<SceneObject> object, Transform* parent) {
  SceneObject& ref = *object;
  ref.transform_.MarkReparented();
  if (parent) {
    ref.parent_ = &parent->Object();
    ref.parent_->children_.push_back(std::move(object));
    ref.transform_.ListIn(*parent);
  } else {
    ref.parent_ = nullptr;
    roots_.push_back(std::move(object));
  }
  // Live objects get the enabled or disabled hooks the move calls for; trees being built don't.
  ref.RefreshActiveInHierarchy(ref.parent_ ? ref.parent_->activeInHierarchy_ : true);
  return ref;
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
  SceneObject& object = Adopt(MakeObject(std::move(name)), parent);
  GoLive({&object});
  return object;
}

void Engine::GoLive(const std::vector<SceneObject*>& roots) {
  // First every object and component of the tree becomes known, then the hooks run, so a
  // created hook sees the whole tree it came with.
  std::vector<SceneObject*> order;
  auto collect = [&](auto& self, SceneObject& object) -> void {
    object.live_ = true;
    order.push_back(&object);
    for (auto& c : object.components_) RegisterComponent(*c);
    for (auto& child : object.children_) self(self, *child);
  };
  for (SceneObject* root : roots) collect(collect, *root);
  // Makes a hook that calls RemoveNow or LoadSceneNow abort instead of freeing objects still
  // listed in `order`.
  const HookWalk walk(*this);
  for (SceneObject* object : order) {
    // Objects inactive at this point are registered but get no created hook here.
    if (!object->ActiveInHierarchy()) continue;
    // Goes object by object, parents first: a parent's enabled hooks run here before its child's
    // created hooks.
    RunCreatedHooks(*object);
    for (auto& c : object->components_) ActivateComponent(*c);
  }
}

void Engine::RegisterComponent(Component& component) {
  component.creationOrder_ = nextCreationOrder_++;
  lists_[ComponentList::kAll].Add(component);
  // A component with no frame hook at all would wait for its first frame only to do nothing.
  if (component.frameHooks_ != kNoFrameHooks) lists_[ComponentList::kAwaitingFirstFrame].Add(component);
  // With only OnFrame overridden (value 1), a component enters the full, waiting and frame lists.
  // It needs the waiting list too, since RunFrameHook skips components whose first frame is not
  // done.
  if (component.frameHooks_ & kOnFrame) lists_[ComponentList::kFrame].Add(component);
  if (component.frameHooks_ & kOnAfterFrame) lists_[ComponentList::kAfterFrame].Add(component);
  // An existing list is reused; components without a registered type share the one under the null
  // key.
  componentsOfType_.try_emplace(component.type_, ComponentList::kOfType).first->second.Add(component);
}

void Engine::UnregisterComponent(Component& component) {
  for (ComponentList& list : lists_) list.Remove(component);
  auto it = componentsOfType_.find(component.type_);
  if (it == componentsOfType_.end()) return;
  ComponentList& members = it->second;
  const bool hadHoles = members.HasHoles();
  members.Remove(component);
  // Only the step from no holes to some adds the list, so it is noted once until RunRemovals has
  // closed its holes.
  if (!hadHoles && members.HasHoles()) typeListsWithHoles_.push_back(&members);
}

void Engine::RunCreatedHooks(SceneObject& object) {
  // By index: a created hook may attach more components to its own object.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.created_) continue;
    // Set before the hook, so a nested call for the same object does not run it twice.
    c.created_ = true;
    c.OnCreated();
  }
}

void Engine::ActivateComponent(Component& c) {
  // Keeps the hook order: created first, then enabled once per activation, and nothing for an
  // object awaiting removal.
  if (!c.created_ || c.enabledHookRan_ || !c.IsActiveAndEnabled()) return;
  c.enabledHookRan_ = true;
  c.OnEnabled();
}

void Engine::DeactivateComponent(Component& c) {
  // Done even when the enabled hook has not run, as a routine may have been started anyway.
  routines_->StopAll(c);
  if (!c.enabledHookRan_) return;
  // Cleared before the hook, so a nested deactivation ends at the check above.
  c.enabledHookRan_ = false;
  c.OnDisabled();
}

SceneObject* Engine::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // For "/Level/Main Cube" the root name is "Level" and the rest "Main Cube". Without a further
  // slash, the whole remaining path is the root name.
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->Name() != rootName || root->RemovalPending()) continue;
    if (slash == std::string_view::npos) return root.get();
    // Roots may share a name: if this one lacks the rest of the path, the next is tried.
    if (SceneObject* hit = root->FindChild(path.substr(slash + 1))) return hit;
  }
  return nullptr;
}

void Engine::Reparent(SceneObject& object, SceneObject* parent) {
  // Starts at the new parent itself, so moving an object under itself is refused too. A null
  // parent skips the loop and makes the object a root.
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == &object) {
      LogError("cannot move " + object.Path() + " under its own descendant");
      return;
    }
  if (std::unique_ptr<SceneObject> owned = Detach(object))
    Adopt(std::move(owned), parent ? &parent->GetTransform() : nullptr);
}

std::unique_ptr<SceneObject> Engine::Detach(SceneObject& object) {
  std::unique_ptr<SceneObject> owned;
  if (object.parent_) {
    object.transform_.Unlist();
    owned = object.parent_->children_.Take(object);
  } else if (auto it = std::find_if(roots_.rbegin(), roots_.rend(), [&](const auto& o) { return o.get() == &object; });
             it != roots_.rend()) {
    // From the back: the roots that go are mostly the newest (effects, a lost level's debris).
    owned = std::move(*it);
    roots_.erase(std::next(it).base());
  }
  if (owned) object.parent_ = nullptr;  // adopted next, or destroyed
  return owned;
}

Component* Engine::FindFirstActive(const TypeInfo& type) const {
  auto it = componentsOfType_.find(&type);
  if (it == componentsOfType_.end()) return nullptr;
  return FirstIn(it->second, [](Component* c) { return c->IsActiveAndEnabled(); });
}

void Engine::RequireNoHookWalk(const char* operation) const {
  // Unlike an assert, this check also stays in builds that define NDEBUG.
  if (hookWalks_ == 0) return;
  std::fprintf(stderr, "fatal: %s called while hooks run; use the deferred form (Remove, LoadScene)\n", operation);
  std::fflush(stderr);
  std::abort();
}

void Engine::RemoveNow(SceneObject& object) {
  RequireNoHookWalk("Engine::RemoveNow");
  // Marked before the hooks run, so none of them can activate the object's components again.
  object.MarkRemovalPending();
  DestroyTree(Detach(object));
}

void Engine::RemoveAfter(SceneObject& object, float seconds) { deferred_->ScheduleRemoval(object, seconds); }

void Engine::DestroyTree(std::unique_ptr<SceneObject> object) {
  if (!object) return;
  std::vector<SceneObject*> postOrder;
  auto collect = [&](auto& self, SceneObject& o) -> void {
    // Children are listed before their parent, so their hooks run first.
    for (auto& child : o.children_) self(self, *child);
    postOrder.push_back(&o);
  };
  collect(collect, *object);
  {
    const HookWalk walk(*this);
    for (SceneObject* o : postOrder) {
      for (auto& c : o->components_) {
        // OnDisabled comes before OnDestroyed; a component whose created hook never ran gets
        // neither.
        DeactivateComponent(*c);
        if (c->created_) c->OnDestroyed();
      }
    }
  }
  for (SceneObject* o : postOrder) {
    for (auto& c : o->components_) {
      // Stops routines that a hook started after DeactivateComponent had stopped the earlier ones.
      routines_->StopAll(*c);
      // Lives end only after the hooks of the whole tree have run, so those hooks can still follow
      // references within it.
      c->life_.End();
      // The lists hold raw pointers, so this must happen before the tree is freed.
      UnregisterComponent(*c);
    }
    o->life_.End();
  }
  // `object` goes out of scope here and frees the whole tree.
}

void Engine::RunRemovals() {
  // A destroyed hook may ask for more removals: keep going until none are left.
  while (!removals_.empty()) {
    std::vector<Ref<SceneObject>> batch;
    // Leaves `removals_` empty, so requests made by the hooks below form the next batch.
    batch.swap(removals_);
    // A reference gives null when its object was already destroyed, for instance along with a
    // parent earlier in the batch.
    for (const Ref<SceneObject>& ref : batch)
      if (SceneObject* object = ref.Get()) DestroyTree(Detach(*object));
  }
  for (ComponentList& list : lists_) list.Compact();
  // A list whose holes are still under a quarter keeps them and stays noted for the next call.
  std::erase_if(typeListsWithHoles_, [](ComponentList* members) {
    members->Compact();
    return !members->HasHoles();
  });
}

// --- Scenes ---

void Engine::DestroyAllBut(bool keepSurvivors) {
  // Systems are told while the old scene's objects still exist.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->SceneUnloading();
  // Collected first, because Detach erases from `roots_` and would upset a walk over it.
  std::vector<SceneObject*> doomed;
  for (const auto& root : roots_)
    if (!keepSurvivors || !root->SurvivesSceneLoads()) doomed.push_back(root.get());
  for (SceneObject* root : doomed) {
    root->MarkRemovalPending();
    DestroyTree(Detach(*root));
  }
  // Also carries out removals that were already queued or that the hooks just asked for, survivors
  // included.
  RunRemovals();
  // After the destroyed hooks, which may still reach the old scene's instances.
  if (keepSurvivors) shared_.ClearScene();
}

void Engine::RemoveAllButSurvivors() {
  RequireNoHookWalk("Engine::RemoveAllButSurvivors");
  DestroyAllBut(true);
}

// --- The frame ---

void Engine::TakeInput() {
  FrameInput input = std::exchange(pendingInput_, {});
  if (time_.Held() && !(input.taps.empty() && input.keysDown.empty() && input.clicks.empty())) {
    // What holds the game covers it: its taps, keys and clicks are the cover's, not the game's.
    if (trace_.Enabled())
      trace_.Record(time_.Frame(), "input_held",
                    {{"taps", input.taps.size()}, {"keys", input.keysDown.size()}, {"clicks", input.clicks.size()}});
    input.taps.clear();
    input.keysDown.clear();
    input.clicks.clear();
  }
  input_.BeginFrame();
  for (const std::string& key : input.keysDown) input_.PressKey(key);
  if (input.focus) {
    const bool focused = *input.focus;
    const ComponentList& all = lists_[ComponentList::kAll];
    for (size_t i = 0; i < all.Size(); ++i)
      if (Component* c = all.At(i); c && c->IsActiveAndEnabled()) c->OnFocusChanged(focused);
  }
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->InputPhase(input);
  mainThread_.Drain();
}

void Engine::RunFirstFrameHooks() {
  // By index, to the end as it grows: components made here get theirs in this phase too.
  // Components on inactive objects keep waiting.
  ComponentList& waiting = lists_[ComponentList::kAwaitingFirstFrame];
  for (size_t i = 0; i < waiting.Size(); ++i) {
    Component* c = waiting.At(i);
    if (!c || !c->IsActiveAndEnabled()) continue;
    c->firstFrameDone_ = true;
    // Marked and taken off before the hook, so it runs once. The hole keeps later indexes valid,
    // and OnFrame can follow in this same frame.
    waiting.Remove(*c);
    c->OnFirstFrame();
  }
  waiting.Compact();
}

template <class Hook>
void Engine::RunFrameHook(ComponentList::Id id, Hook hook) {
  const ComponentList& list = lists_[id];
  // Fixed before the walk: with 10 entries, one added by a hook at index 10 is first visited in a
  // later walk.
  const size_t count = list.Size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = list.At(i); c && c->firstFrameDone_ && c->ReceivesFrameHooks()) hook(*c);
}

void Engine::Frame(float unscaledDelta) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->ScenePhase();  // 1
  if (time_.BeginFrame(unscaledDelta) && trace_.Enabled())
    trace_.Record(time_.Frame(), "game_time", {{"held", time_.Held()}});
  const HookWalk walk(*this);
  TakeInput();                                                                            // 2
  RunFirstFrameHooks();                                                                   // 3
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsPhase(time_.Delta());  // 4
  RunFrameHook(ComponentList::kFrame, [](Component& c) { c.OnFrame(); });                 // 5
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FramePhase(time_.Delta());
  routines_->ResumeDue();  // 6
  deferred_->RunDue();
  RunFrameHook(ComponentList::kAfterFrame, [](Component& c) { c.OnAfterFrame(); });  // 7
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->RecordPhase();           // 8
  RunRemovals();                                                                     // 9
}

void Engine::Quit() {
  const ComponentList& all = lists_[ComponentList::kAll];
  {
    const HookWalk walk(*this);
    // The size is read on each pass, so components added by a quitting hook are visited too.
    for (size_t i = 0; i < all.Size(); ++i)
      if (Component* c = all.At(i); c && c->IsActiveAndEnabled()) c->OnQuitting();
  }
  // Destroys the objects that survive scene loads as well.
  DestroyAllBut(false);
}

}  // namespace engine
