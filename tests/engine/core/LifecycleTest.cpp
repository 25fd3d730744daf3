/*
 * Drives a real engine frame by frame and checks what objects and components go through: hook
 * order, activation, removal, shutdown, lookups by class, reparenting, tags and transform axes.
 * The hook tests give objects labelled probes whose hooks write to one shared log, then compare
 * the whole log with an expected list, so a missing, extra or misplaced hook fails. Taking the log
 * also empties it, so these tests take it once after setup and again after the step they are
 * about.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "tests/engine/core/Probe.h"

using engine::Engine;
using engine::SceneObject;
using probe::Probe;
using Strings = std::vector<std::string>;

namespace {

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    probe::Register();
    // The log lives outside the engine, so entries left by an earlier test would otherwise turn up
    // in this one's first comparison.
    probe::Take();
  }
  // The label is set only after AddComponent returns, so hooks that run inside that call cannot
  // carry it.
  Probe& AddProbe(SceneObject& object, const std::string& label) {
    auto& p = object.AddComponent<Probe>();
    p.label = label;
    return p;
  }
  Engine engine;
};

TEST_F(Lifecycle, HooksRunInFrameOrderAndFirstFrameOnlyOnce) {
  SceneObject& object = engine.CreateObject("A");
  AddProbe(object, "a");  // live object: created and enabled at once, under the default label
  engine.Frame(0.1f);
  engine.Frame(0.1f);
  // The first frame adds three entries after the two from AddComponent and the second frame adds
  // two, seven in all.
  EXPECT_EQ(probe::Take(), (Strings{"probe:created", "probe:enabled", "a:first-frame", "a:frame", "a:after-frame",
                                    "a:frame", "a:after-frame"}));
}

TEST_F(Lifecycle, DeactivationRunsDisabledHookAndStopsFrameHooks) {
  SceneObject& parent = engine.CreateObject("Parent");
  SceneObject& child = engine.CreateObject("Child", &parent.GetTransform());
  AddProbe(child, "c");
  engine.Frame(0.1f);
  probe::Take();
  // Only the parent's own flag changes. The child keeps its flag, so it comes back with the parent
  // without a call of its own.
  parent.SetActive(false);
  engine.Frame(0.1f);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  parent.SetActive(true);
  engine.Frame(0.1f);
  // The frame spent inactive leaves no entry between disabled and enabled, and coming back does
  // not repeat the first-frame hook.
  EXPECT_EQ(probe::Take(), (Strings{"c:disabled", "c:enabled", "c:frame", "c:after-frame"}));
}

TEST_F(Lifecycle, RemovalTakesEffectAtEndOfFrameAndEmptiesReferences) {
  SceneObject& doomed = engine.CreateObject("Doomed");
  engine.CreateObject("Kid", &doomed.GetTransform());
  Probe& p = AddProbe(doomed, "d");
  // One removal has to empty all three references: to the object, to its component and to its
  // child.
  engine::Ref<SceneObject> ref(doomed);
  engine::Ref<Probe> componentRef(p);
  engine::Ref<SceneObject> kidRef(doomed.FindChild("Kid"));
  engine.Frame(0.1f);
  probe::Take();

  doomed.Remove();
  EXPECT_TRUE(ref.Exists()) << "removal waits for the end of the frame";
  EXPECT_EQ(engine.Find("/Doomed"), nullptr) << "but lookups no longer find it";
  // This frame destroys the objects, so afterwards `doomed` and `p` dangle and only the references
  // may be asked.
  engine.Frame(0.1f);
  EXPECT_EQ(probe::Take(), (Strings{"d:disabled", "d:destroyed"})) << "no frame hooks once removal is requested";
  EXPECT_FALSE(ref.Exists());
  EXPECT_FALSE(componentRef.Exists());
  EXPECT_FALSE(kidRef.Exists());
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(Lifecycle, FocusAndQuitReachActiveComponentsThenEverythingIsDestroyed) {
  SceneObject& object = engine.CreateObject("A");
  AddProbe(object, "a");
  SceneObject& off = engine.CreateObject("Off");
  // Must come before AddProbe: on a live object the probe would get its created hook, and then a
  // destroyed hook at the end.
  off.SetActive(false);
  AddProbe(off, "off");
  engine.Frame(0.1f);
  probe::Take();
  engine.PendingInput().focus = false;
  engine.Frame(0.1f);
  engine.Quit();
  EXPECT_EQ(probe::Take(),
            (Strings{"a:unfocus", "a:frame", "a:after-frame", "a:quitting", "a:disabled", "a:destroyed"}))
      << "an object never active never had its created hook, so it gets no destroyed hook";
  EXPECT_TRUE(engine.Roots().empty());
}

TEST_F(Lifecycle, FindFirstActiveSkipsInactiveAndDisabled) {
  SceneObject& off = engine.CreateObject("Off");
  AddProbe(off, "off");
  off.SetActive(false);
  SceneObject& disabled = engine.CreateObject("Disabled");
  // The object itself stays active here, so this probe is skipped for its own flag and the one
  // before for its object's.
  AddProbe(disabled, "disabled").SetEnabled(false);
  SceneObject& on = engine.CreateObject("On");
  Probe& wanted = AddProbe(on, "on");
  EXPECT_EQ(engine.FindFirstActive<Probe>(), &wanted);
}

struct UnregisteredProbe : Probe {};  // of no registered type: the engine finds it by its class alone

TEST_F(Lifecycle, FindFirstActiveOfABaseTakesTheEarliestOfEveryClassDerivingFromIt) {
  // The unregistered probe sits on the earliest object, so a search that tried registered types
  // first would wrongly answer `second`.
  SceneObject& first = engine.CreateObject("First");
  UnregisteredProbe& unregistered = first.AddComponent<UnregisteredProbe>();
  SceneObject& second = engine.CreateObject("Second");
  Probe& registered = AddProbe(second, "second");
  AddProbe(engine.CreateObject("Third"), "third");
  EXPECT_EQ(engine.FindFirstActive<Probe>(), &unregistered);
  first.SetActive(false);
  EXPECT_EQ(engine.FindFirstActive<Probe>(), &registered);
  EXPECT_EQ(engine.FindFirstActive<UnregisteredProbe>(), nullptr);
  engine.RemoveNow(second);
  EXPECT_EQ(engine.FindFirstActive<Probe>()->label, "third");
}

struct Bystander : engine::Component {};  // of no registered type, and no probe

TEST_F(Lifecycle, ForEachOfClassVisitsEveryLiveComponentOfTheClassAndNoOther) {
  SceneObject& first = engine.CreateObject("First");
  first.AddComponent<UnregisteredProbe>().label = "unregistered";
  first.AddComponent<Bystander>();
  AddProbe(engine.CreateObject("Second"), "second");
  SceneObject& third = engine.CreateObject("Third");
  AddProbe(third, "third");
  third.SetActive(false);  // inactive still counts: it is live
  SceneObject& gone = engine.CreateObject("Gone");
  AddProbe(gone, "gone");
  engine.RemoveNow(gone);
  // T appears in no parameter and cannot be deduced, hence the explicit operator() calls below.
  // Sorting keeps the visiting order out of the check.
  auto labels = [this]<class T>() {
    Strings seen;
    engine.ForEachOfClass<T>([&seen](const T& p) { seen.push_back(p.label); });
    std::sort(seen.begin(), seen.end());
    return seen;
  };
  EXPECT_EQ(labels.operator()<Probe>(), (Strings{"second", "third", "unregistered"}));
  EXPECT_EQ(labels.operator()<UnregisteredProbe>(), (Strings{"unregistered"}));
}

TEST_F(Lifecycle, ReparentingKeepsWorldPlacement) {
  SceneObject& parent = engine.CreateObject("Parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  SceneObject& child = engine.CreateObject("Child");
  child.GetTransform().SetPosition({1, 2, 3});
  // The local values are worked out anew: x becomes (1 - 10) / 2 = -4.5 and the scale 1 / 2 = 0.5.
  child.GetTransform().SetParent(&parent.GetTransform());
  EXPECT_NEAR(child.GetTransform().Position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(child.GetTransform().LocalPosition().x, -4.5f, 1e-5f);
  EXPECT_NEAR(child.GetTransform().LocalScale().x, 0.5f, 1e-5f);
  EXPECT_EQ(child.Path(), "/Parent/Child");
  child.GetTransform().SetParent(nullptr);
  EXPECT_NEAR(child.GetTransform().Position().z, 3.0f, 1e-5f);
  EXPECT_EQ(child.Parent(), nullptr);
}

TEST_F(Lifecycle, TagsCompareExactlyAndAnEmptyTagMatchesNothing) {
  SceneObject& tagged = engine.CreateObject("Zone");
  tagged.SetTag("KillZone");
  SceneObject& untagged = engine.CreateObject("Plain");
  EXPECT_TRUE(tagged.CompareTag("KillZone"));
  EXPECT_FALSE(tagged.CompareTag("killzone"));
  EXPECT_FALSE(untagged.CompareTag(""));
  EXPECT_FALSE(tagged.CompareTag(""));
}

TEST_F(Lifecycle, TransformAxesFollowRotation) {
  SceneObject& object = engine.CreateObject("A");
  // A quarter turn about z takes the x axis to +y and the y axis to -x.
  object.GetTransform().SetRotation(engine::RotationFromEulerDegrees({0, 0, 90}));
  const engine::Vec3 up = object.GetTransform().Up();
  const engine::Vec3 right = object.GetTransform().Right();
  EXPECT_NEAR(up.x, -1.0f, 1e-5f);
  EXPECT_NEAR(right.y, 1.0f, 1e-5f);
}

}  // namespace
