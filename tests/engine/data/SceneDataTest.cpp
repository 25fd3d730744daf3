// Scene and template files: building, references, hooks, survivors, and refusing bad files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Operations.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/BlueprintLoader.h"
#include "engine/data/JsonSchema.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Log.h"
#include "tests/engine/core/Probe.h"
#include "tests/engine/platform/TempFolder.h"

using engine::Engine;
using engine::SceneObject;
using probe::Probe;

namespace {

// Sees, from its created hook, what the template it came with holds.
class Inspector : public engine::Component {
 public:
  // An Inspector field given {"ref": "B"} names an object, and the reference resolves to the Probe
  // on it.
  engine::Ref<Probe> other;
  // The world height is cut to a whole number so that it prints plainly, and -1 stands for an
  // empty reference. With the label it shows whether fields, references and placement were ready
  // when this hook ran.
  void OnCreated() override {
    probe::Events().push_back("inspector sees " + (other ? other->label : std::string("nothing")) + " at y " +
                              std::to_string(static_cast<int>(other ? other->GetTransform().Position().y : -1)));
  }
};

// Keeps the first of its kind alive across scene loads; later copies remove themselves.
class KeepOne : public engine::Component {
 public:
  void OnCreated() override {
    // The launch scope keeps the claim through scene loads. SetIfNone returns false when another
    // live KeepOne holds the place, and that is how a reloaded copy learns that it is one.
    if (!engine::SharedInstance<KeepOne>::SetIfNone(*this, engine::SharedScope::Launch)) {
      Object().Remove();
      // Without this return a copy that has just removed itself would go on to mark its object as
      // a survivor.
      return;
    }
    Object().SurviveSceneLoads();
  }
};

// Only holds a template and never instantiates it. Tests use it to make the loader follow a
// template path found in a component field.
class Spawner : public engine::Component {
 public:
  engine::Template what;
};

class Clicker : public engine::Component {
 public:
  // Filled from a JSON list in which each entry names a target, an operation and, where the
  // operation takes one, an argument.
  engine::SceneHook onClick;
  // Registered as an operation too, so tests can run the hook either directly or by the name
  // "Click".
  void Click() { onClick.Invoke(); }
};

// Numeric fields of each form, and operations that take numbers.
class Tinted : public engine::Component {
 public:
  // The numbers must agree with the AddEnum call in SetUp. On being 1 matters to the refused file
  // with 4294967297, which is 2^32 + 1 and would turn into On if it were cut to 32 bits.
  enum class Mode { Off, On };
  float speed = 0.0f;
  engine::Vec3 direction{0.0f};
  engine::Color tint;
  Mode mode = Mode::Off;
  // Not registered as a field, so a scene file can reach it only through the SetLevel operation,
  // whose argument must fit 32 bits.
  int32_t level = 0;
  void SetSpeed(float value) { speed = value; }
  void SetLevel(int32_t value) { level = value; }
};

// Assets come from the test fixtures, but the schema is the one under assets/schema, so the tests
// follow any change to that file. Several tests call this only for the schema path.
engine::EngineSettings FixtureAssets() {
  engine::EngineSettings settings;
  settings.assetsFolder = std::string(ZELVORN_SOURCE_DIR) + "/tests/engine/data/fixtures";
  settings.schemaFile = std::string(ZELVORN_SOURCE_DIR) + "/assets/schema/scene.schema.json";
  return settings;
}

// GoogleTest makes a new fixture for each test, so every test starts with its own engine and no
// objects. The type registry is reached without that engine, and SetUp registers the same names
// again before each test, so repeated registration has to keep working.
class SceneData : public ::testing::Test {
 protected:
  void SetUp() override {
    probe::Register();
    engine::TypeRegistry().AddComponent<Inspector>("Inspector").Field("other", &Inspector::other);
    engine::TypeRegistry().AddComponent<KeepOne>("KeepOne");
    engine::TypeRegistry().AddComponent<Spawner>("Spawner").Field("what", &Spawner::what);
    engine::TypeRegistry()
        .AddComponent<Clicker>("Clicker")
        .Field("onClick", &Clicker::onClick)
        .Operation("Click", &Clicker::Click);
    // Files spell the mode by these names, and a refusal lists them: expected one of "Off", "On".
    engine::TypeRegistry().AddEnum<Tinted::Mode>("Mode", {{"Off", 0}, {"On", 1}});
    engine::TypeRegistry()
        .AddComponent<Tinted>("Tinted")
        .Field("speed", &Tinted::speed)
        .Field("direction", &Tinted::direction)
        .Field("tint", &Tinted::tint)
        .Field("mode", &Tinted::mode)
        .Operation("SetSpeed", &Tinted::SetSpeed)
        .Operation("SetLevel", &Tinted::SetLevel);
    // Drops events left by an earlier test in the same process, because some tests compare the
    // whole event list and not just a part of it.
    probe::Take();
  }
  // The member shares its name with the namespace. Lookup of a name before :: ignores variables,
  // so engine::Scenes(engine) still finds the namespace first and the member second.
  Engine engine{FixtureAssets()};
};

// Nothing in a template may run before all of it is built. The inspector's created hook reads
// another object's label, reference and height, so it would report something else if hooks ran
// while objects were still being filled in.
TEST_F(SceneData, CreatedHooksSeeTheWholeTemplateWithFieldsSet) {
  SceneObject& parent = engine.CreateObject("Holder");
  // The parent is raised to y 10 so that world and local placement give different numbers below.
  parent.GetTransform().SetPosition({0, 10, 0});
  const engine::Template pair(engine::Assets(engine).Template("templates/pair.json"));
  SceneObject* root = engine::Instantiate(pair, {5, 1, 0}, engine::IdentityRotation(), &parent.GetTransform());
  ASSERT_NE(root, nullptr);
  // The inspector reports before "kid:created", yet it already sees the kid's label and position.
  // The height 3 is a world height measured from the root at y 1; the parent's 10 is not added,
  // because the placement passed to Instantiate is in world space.
  EXPECT_EQ(probe::Take(), (std::vector<std::string>{"inspector sees kid at y 3", "kid:created", "kid:enabled"}));
  EXPECT_EQ(root->Path(), "/Holder/Pair");
  EXPECT_FLOAT_EQ(root->GetTransform().Position().x, 5.0f) << "world placement given";
  // World y 1 under a parent at y 10 gives a local y of 1 - 10 = -9.
  EXPECT_FLOAT_EQ(root->GetTransform().LocalPosition().y, -9.0f);

  // No placement is passed here, so the template's local one applies below the parent: the
  // parent's y 10 plus a local y of 0 gives 10.
  SceneObject* kept = engine::InstantiateUnder(pair, parent.GetTransform());
  EXPECT_FLOAT_EQ(kept->GetTransform().LocalPosition().x, 1.0f) << "the template's own local placement";
  EXPECT_FLOAT_EQ(kept->GetTransform().Position().y, 10.0f);
}

TEST_F(SceneData, SceneLoadsByBuildIndexNextFrameAndKeepsSurvivors) {
  engine::Scenes(engine).Load(0);
  EXPECT_TRUE(engine.Roots().empty()) << "loads happen at the start of the next frame";
  // This frame carries out the load requested above; until then the engine has no roots.
  engine.Frame(0.1f);
  ASSERT_EQ(engine.Roots().size(), 2u);
  EXPECT_EQ(engine::Scenes(engine).ActiveIndex(), 0);
  EXPECT_EQ(engine::Scenes(engine).ActiveName(), "Services");
  // A Ref reports when its object is gone, which a raw pointer kept across the reload could not
  // do.
  engine::Ref<SceneObject> services(engine.Find("/Services"));
  // Clears the events of the first load, so the counts further down cover the reload alone.
  probe::Take();

  engine::Scenes(engine).Load(0);
  engine.Frame(0.1f);
  EXPECT_TRUE(services.Exists()) << "the survivor lives through the reload";
  int copies = 0;
  // The comparison adds 1 for each root with that name. Two would mean that the survivor and the
  // reloaded copy both stayed.
  for (const auto& root : engine.Roots()) copies += root->Name() == "Services";
  EXPECT_EQ(copies, 1) << "the reloaded copy removed itself";
  const auto events = probe::Take();
  EXPECT_EQ(std::count(events.begin(), events.end(), "services:first-frame"), 0)
      << "the copy never reached its first frame";
  // The old Level does not survive, so it must be destroyed once when the scene is replaced.
  EXPECT_EQ(std::count(events.begin(), events.end(), "level:destroyed"), 1);
  EXPECT_FALSE(engine.Find("/Level")->GetComponent<Probe>()->buddy.Exists())
      << "the file names its own copy of /Services, and that copy removed itself";
}

TEST_F(SceneData, SceneInstancesGoWithTheirSceneAndLaunchInstancesStay) {
  // LoadNow builds the scene within the call, so the objects can be looked up at once, without
  // running a frame.
  ASSERT_TRUE(engine::Scenes(engine).LoadNow("scenes/services.json"));
  // The KeepOne in the scene claimed this place in its own created hook while the scene was being
  // built.
  const KeepOne* first = engine::SharedInstance<KeepOne>::Get();
  ASSERT_NE(first, nullptr);
  // Set on the surviving object on purpose: the scope decides, not where the component lives.
  engine::SharedInstance<Probe>::Set(*engine.Find("/Services")->GetComponent<Probe>());

  ASSERT_TRUE(engine::Scenes(engine).LoadNow("scenes/services.json"));
  EXPECT_EQ(engine::SharedInstance<Probe>::Get(), nullptr) << "a scene instance is dropped with its scene";
  // Comparing with the old pointer is sound because that component lives on an object that
  // survived the load.
  EXPECT_EQ(engine::SharedInstance<KeepOne>::Get(), first) << "the reloaded copy removed itself";

  // After this call the pointer in first dangles, so only Get() may be asked from here on.
  engine.RemoveNow(*engine.Find("/Services"));
  EXPECT_EQ(engine::SharedInstance<KeepOne>::Get(), nullptr) << "a destroyed instance reads as none";
  ASSERT_TRUE(engine::Scenes(engine).LoadNow("scenes/services.json"));
  EXPECT_NE(engine::SharedInstance<KeepOne>::Get(), nullptr) << "the next copy takes the free place";
}

TEST_F(SceneData, SceneHooksCallComponentAndObjectOperations) {
  ASSERT_TRUE(engine::Scenes(engine).LoadNow("scenes/services.json"));
  SceneObject* panel = engine.Find("/Level/Panel");
  ASSERT_NE(panel, nullptr);
  // The panel has to start inactive, otherwise the check after the click would pass without the
  // hook doing anything.
  EXPECT_FALSE(panel->ActiveSelf());
  // Goes through the registry by name: "Click" runs Clicker::Click, which invokes onClick, and the
  // targets listed in the scene file then activate the panel and ping the Probe on /Level once.
  engine::CallOperation(*engine.Find("/Level/Button")->GetComponent<Clicker>(), "Click", {});
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(engine.Find("/Level")->GetComponent<Probe>()->pings, 1);
}

// A target written as {"first": "Probe"} is searched for at each click and not when the scene is
// built, so it may find nothing at first and something later.
TEST_F(SceneData, HookBoundToTheFirstActiveOfATypeFindsItWhenItRuns) {
  const auto scene = nlohmann::json::parse(R"({"type":"scene","name":"S","objects":[
      {"name":"Button","components":[{"type":"Clicker","fields":{"onClick":[
          {"target":{"first":"Probe"},"operation":"Ping"}]}}]}]})");
  const engine::JsonSchema schema = engine::JsonSchema::FromFile(FixtureAssets().schemaFile);
  // The last argument loads templates that the document names. This scene names none, so null is
  // enough.
  auto blueprint = engine::LoadBlueprintFromJson(scene, "scenes/first.json", schema, nullptr);
  ASSERT_TRUE(engine::BuildScene(engine, *blueprint));
  Clicker& clicker = *engine.Find("/Button")->GetComponent<Clicker>();
  clicker.Click();  // no Probe yet: nothing to call, nothing logged
  SceneObject& off = engine.CreateObject("Off");
  // Made before the active Probe on purpose: a search that forgot to skip inactive objects would
  // come to this one first.
  Probe& inactive = off.AddComponent<Probe>();
  off.SetActive(false);
  Probe& later = engine.CreateObject("Later").AddComponent<Probe>();
  clicker.Click();
  EXPECT_EQ(inactive.pings, 0);
  EXPECT_EQ(later.pings, 1) << "the probe made after the scene was built receives the call";
}

TEST_F(SceneData, TemplateReferenceIntoTheSceneResolvesAtInstantiation) {
  // Loading the template succeeds although its reference has no target yet. Only instantiation
  // looks in the scene, so one template can fail now and work later.
  const engine::Template pointer(engine::Assets(engine).Template("templates/points-at-scene.json"));
  {
    // The inner block limits the capture to the failing call, so exactly one line is expected.
    engine::LogCapture capture;
    EXPECT_EQ(engine::Instantiate(pointer, {}, engine::IdentityRotation()), nullptr) << "no /Services yet";
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("templates/points-at-scene.json: /object/components/0/fields/buddy/ref"),
              std::string::npos);
    EXPECT_TRUE(engine.Roots().empty()) << "nothing half-built";
  }
  // The same Template value is used again once its target exists, which shows that the earlier
  // failure left nothing behind in it.
  SceneObject& services = engine.CreateObject("Services");
  SceneObject* made = engine::Instantiate(pointer, {}, engine::IdentityRotation());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetComponent<Probe>()->buddy.Get(), &services);
}

// The blueprint keeps the field values alone, sharing those that several fields set, so what
// it builds must not depend on the document it came from, nor merge values that only look alike.
TEST_F(SceneData, FieldValuesOutliveTheDocumentAndStayApartWhereTheyDiffer) {
  // The scene below holds pairs that a careless sharing of values would merge or mix up: "same"
  // twice, 0.0 and -0.0, the same reference in two fields, and two different bytes that are not
  // valid text.
  const engine::JsonSchema schema = engine::JsonSchema::FromFile(FixtureAssets().schemaFile);
  nlohmann::json scene = nlohmann::json::parse(R"({"type":"scene","name":"S","objects":[
      {"name":"A","components":[{"type":"Probe","fields":{"label":"same"}},{"type":"Tinted","fields":{"speed":0.0}}]},
      {"name":"B","components":[{"type":"Probe","fields":{"label":"same","buddy":{"ref":"A"}}},
                                {"type":"Tinted","fields":{"speed":-0.0}}]},
      {"name":"C","components":[{"type":"Probe","fields":{"buddy":{"ref":"A"}}},{"type":"Inspector","fields":{"other":{"ref":"B"}}}]},
      {"name":"D","components":[{"type":"Probe"}]},
      {"name":"E","components":[{"type":"Probe"}]}]})");
  // Not UTF-8, so both would print alike; a document built in memory may hold such text.
  scene["objects"][3]["components"][0]["fields"]["label"] = "\xff";
  // Indexes 3 and 4 are D and E. Neither has a "fields" member in the text above; operator[] on a
  // non-const json object adds it.
  scene["objects"][4]["components"][0]["fields"]["label"] = "\xfe";
  // The document is given away here and must not be read afterwards. Everything below is checked
  // on the built objects.
  const auto blueprint = engine::LoadBlueprintFromJson(std::move(scene), "scenes/shared.json", schema, nullptr);
  ASSERT_TRUE(engine::BuildScene(engine, *blueprint));
  ASSERT_TRUE(engine::BuildScene(engine, *blueprint)) << "a blueprint builds any number of times";

  // The lambda dereferences what Find returns, so it may be used only for paths that exist in the
  // scene.
  auto probe = [&](const char* path) { return engine.Find(path)->GetComponent<Probe>(); };
  EXPECT_EQ(probe("/A")->label, "same");
  EXPECT_EQ(probe("/B")->label, "same");
  EXPECT_EQ(probe("/D")->label, "\xff");
  EXPECT_EQ(probe("/E")->label, "\xfe");
  // 0.0f == -0.0f is true, so only the sign bit can tell whether the two speeds were kept apart.
  EXPECT_FALSE(std::signbit(engine.Find("/A")->GetComponent<Tinted>()->speed));
  EXPECT_TRUE(std::signbit(engine.Find("/B")->GetComponent<Tinted>()->speed));
  EXPECT_EQ(probe("/B")->buddy.Get(), engine.Find("/A"));
  EXPECT_EQ(probe("/C")->buddy.Get(), engine.Find("/A")) << "the same reference in two fields resolves in both";
  EXPECT_EQ(engine.Find("/C")->GetComponent<Inspector>()->other.Get(), probe("/B"));
}

// One refused document and the error it must give. The cases are run by
// NameTheFileAndTheJsonPointer.
struct BadFile {
  // Becomes the test's name through CaseName, and GoogleTest requires those names to be unique.
  // Two texts that differ only in punctuation would collide.
  const char* what;
  const char* json;
  // Compared whole. Its numbers count from 0, so components/1 is the second component.
  const char* pointer;
  // Only a part of the message, so the wording around it may change without breaking the case.
  const char* message;
};

// Deriving from SceneData gives every case the registered component types. Without them each
// document would be refused for an unknown component, whatever its real fault.
class RefusedFiles : public SceneData, public ::testing::WithParamInterface<BadFile> {};

TEST_P(RefusedFiles, NameTheFileAndTheJsonPointer) {
  const BadFile& bad = GetParam();
  // The text must be valid JSON, since a parse error would be thrown outside the try block. The
  // refusal under test comes from the loader.
  const auto document = nlohmann::json::parse(bad.json);
  const engine::JsonSchema schema = engine::JsonSchema::FromFile(FixtureAssets().schemaFile);
  try {
    // Template paths in the document are loaded through the engine's library, so the cases with a
    // missing, empty or folder path meet the real file lookup.
    engine::LoadBlueprintFromJson(document, "scenes/bad.json", schema,
                                  [&](const std::filesystem::path& p) { return engine::Assets(engine).Load(p); });
    // Reached only if nothing was thrown. An exception of any type other than DataError is not
    // caught here, and GoogleTest reports it as a failure.
    FAIL() << bad.what << " was accepted";
  } catch (const engine::DataError& e) {
    EXPECT_EQ(e.File(), "scenes/bad.json") << bad.what;
    EXPECT_EQ(e.Pointer(), bad.pointer) << bad.what << ": " << e.what();
    EXPECT_NE(e.Message().find(bad.message), std::string::npos) << bad.what << ": " << e.what();
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "unknown field"
// becomes "unknown_field". The cast is needed because std::isalnum is undefined for negative char
// values.
std::string CaseName(const ::testing::TestParamInfo<BadFile>& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

// The number cases separate limits that are easily confused. 3.5e38 lies just past the largest
// float, about 3.4028e38, while 1e9 fits a float well but exceeds the level range of 1000000.
// 4294967297 is 2^32 + 1, so cutting it to 32 bits would give a harmless-looking 1. The case with
// two "Nope" values has the same text accepted as a label and then refused as a mode: a value
// checked for one kind of field must be checked again for another.
INSTANTIATE_TEST_SUITE_P(
    SceneData, RefusedFiles,
    ::testing::Values(
        BadFile{"unknown component",
                R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Nope"}]}]})",
                "/objects/0/components/0/type", "unknown component \"Nope\""},
        BadFile{
            "unknown field",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Probe","fields":{"lable":"x"}}]}]})",
            "/objects/0/components/0/fields/lable", "unknown field \"lable\" of Probe"},
        BadFile{
            "wrong type",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Probe","fields":{"label":3}}]}]})",
            "/objects/0/components/0/fields/label", "expected a text"},
        BadFile{
            "reference to nothing",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Probe","fields":{"buddy":{"ref":"A/Ghost"}}}]}]})",
            "/objects/0/components/0/fields/buddy/ref", "reference to nothing: \"A/Ghost\""},
        BadFile{
            "component reference to an object without it",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Inspector","fields":{"other":{"ref":"A"}}}]}]})",
            "/objects/0/components/0/fields/other/ref", "\"A\" has no Probe"},
        BadFile{
            "unknown hook operation",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Clicker","fields":{"onClick":[{"target":{"ref":"A","component":"Probe"},"operation":"Pong"}]}}]}]})",
            "/objects/0/components/0/fields/onClick/0/operation", "unknown operation \"Pong\" of Probe"},
        BadFile{
            "hook argument of the wrong kind",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Clicker","fields":{"onClick":[{"target":{"ref":"A"},"operation":"SetActive","argument":"yes"}]}}]}]})",
            "/objects/0/components/0/fields/onClick/0/argument", "takes a bool"},
        BadFile{
            "missing template file",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Spawner","fields":{"what":{"template":"templates/ghost.json"}}}]}]})",
            "/objects/0/components/0/fields/what", "cannot read the template file \"templates/ghost.json\""},
        BadFile{
            "first of an unknown type",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Clicker","fields":{"onClick":[{"target":{"first":"Nope"},"operation":"Ping"}]}}]}]})",
            "/objects/0/components/0/fields/onClick/0/target/first", "unknown component \"Nope\""},
        BadFile{
            "value accepted before by a field of another kind",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Probe","fields":{"label":"Nope"}},{"type":"Tinted","fields":{"mode":"Nope"}}]}]})",
            "/objects/0/components/1/fields/mode", "expected one of \"Off\", \"On\""},
        BadFile{"misspelt object member", R"({"type":"scene","name":"S","objects":[{"name":"A","actve":false}]})",
                "/objects/0", "actve"},
        BadFile{
            "float beyond the float range",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Tinted","fields":{"speed":1e300}}]}]})",
            "/objects/0/components/0/fields/speed", "from -1000000 to 1000000"},
        BadFile{
            "vector item beyond the float range",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Tinted","fields":{"direction":[0,-3.5e38,0]}}]}]})",
            "/objects/0/components/0/fields/direction/1", "from -1000000 to 1000000"},
        BadFile{
            "colour item beyond the float range",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Tinted","fields":{"tint":[1,1,1,3.5e38]}}]}]})",
            "/objects/0/components/0/fields/tint/3", "from -1000000 to 1000000"},
        BadFile{
            "hook argument beyond the float range",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Tinted"},{"type":"Clicker","fields":{"onClick":[{"target":{"ref":"A","component":"Tinted"},"operation":"SetSpeed","argument":1e39}]}}]}]})",
            "/objects/0/components/1/fields/onClick/0/argument", "from -1000000 to 1000000"},
        BadFile{
            "hook argument beyond 32 bits",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Tinted"},{"type":"Clicker","fields":{"onClick":[{"target":{"ref":"A","component":"Tinted"},"operation":"SetLevel","argument":4294967297}]}}]}]})",
            "/objects/0/components/1/fields/onClick/0/argument", "takes an integer"},
        BadFile{
            "enum number that only matches when cut to 32 bits",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Tinted","fields":{"mode":4294967297}}]}]})",
            "/objects/0/components/0/fields/mode", "expected one of \"Off\", \"On\""},
        BadFile{
            "a legal float past the range of level data",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Tinted","fields":{"speed":1e9}}]}]})",
            "/objects/0/components/0/fields/speed", "from -1000000 to 1000000"},
        BadFile{"position past the range of level data",
                R"({"type":"scene","name":"S","objects":[{"name":"A","transform":{"position":[1e9,0,0]}}]})",
                "/objects/0/transform/position/0", "expected at most"},
        BadFile{
            "empty template path",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Spawner","fields":{"what":{"template":""}}}]}]})",
            "/objects/0/components/0/fields/what/template", "expected a template file name"},
        BadFile{
            "template path naming a folder",
            R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Spawner","fields":{"what":{"template":"templates"}}}]}]})",
            "/objects/0/components/0/fields/what", "cannot read the template file \"templates\""}),
    CaseName);

// The file is checked as a whole before the current scene is touched. LoadNow reports the failure
// by returning false and logging one line, made of the file, the JSON pointer and the message.
TEST_F(SceneData, BrokenSceneIsRefusedBeforeAnythingIsBuilt) {
  engine.CreateObject("Existing");
  engine::LogCapture capture;
  EXPECT_FALSE(engine::Scenes(engine).LoadNow("scenes/broken.json"));
  ASSERT_EQ(engine.Roots().size(), 1u) << "the old scene stays whole";
  EXPECT_EQ(engine.Roots()[0]->Name(), "Existing");
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text,
            "scenes/broken.json: /objects/0/components/0/type: unknown component \"NoSuchThing\"");
}

// -1e6 is exactly the lower limit, so the range includes its ends. 1e-50 is smaller than any float
// above zero and becomes 0 when narrowed, which is accepted, unlike a value that is too large.
TEST_F(SceneData, NumbersAtTheEdgesOfTheLevelRangeLoad) {
  const auto document = nlohmann::json::parse(
      R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Tinted","fields":{"speed":-1e6,"direction":[0,1e-50,0]}}]}]})");
  const engine::JsonSchema schema = engine::JsonSchema::FromFile(FixtureAssets().schemaFile);
  EXPECT_NO_THROW(
      engine::LoadBlueprintFromJson(document, "scenes/fine.json", schema,
                                    [&](const std::filesystem::path& p) { return engine::Assets(engine).Load(p); }));
}

// A value nested past what the loader's walks over a value can take is refused, not walked.
TEST_F(SceneData, AFieldValueNestedTenThousandDeepIsRefusedWithItsPointer) {
  // Declared before the library so that it is destroyed after it, and the folder is there for as
  // long as the library is in use.
  const engine::test::TempFolder temp;
  // The brackets balance, so the text is valid JSON and only its depth can be the reason for
  // refusing it.
  const std::string deep = std::string(10'000, '[') + std::string(10'000, ']');
  // The stream is a temporary that closes at the end of this statement, so the whole file is on
  // disk before the library reads it. The + operators bind tighter than <<, so the text is joined
  // first and written in one go.
  std::ofstream(temp.Path() / "scene.json")
      << R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Tinted","fields":{"speed":)" +
             deep + "}}]}]}";
  engine::AssetLibrary library(temp.Path(), FixtureAssets().schemaFile);
  engine::LogCapture capture;
  // Scene returns null instead of throwing, and the reason is kept in LastError.
  EXPECT_EQ(library.Scene("scene.json"), nullptr);
  // An ASSERT, because the lines below dereference the optional.
  ASSERT_TRUE(library.LastError().has_value());
  EXPECT_EQ(library.LastError()->Pointer(), "/objects/0/components/0/fields/speed");
  EXPECT_NE(std::string(library.LastError()->what()).find("nested deeper than 64 levels"), std::string::npos)
      << library.LastError()->what();
}

// A scene naming a template that is refused while its text is read.
TEST_F(SceneData, ATemplateRefusedAsTextIsNamedWithItsOwnPointer) {
  // 1e400 is past the range of double, so the template fails while its text is parsed. The 1e300
  // among the refused files gets further, since it fits a double and fails only the range check.
  const engine::test::TempFolder temp;
  const std::filesystem::path dir = temp.Path();
  // An ofstream does not create missing folders, so the template's folder has to be made first.
  std::filesystem::create_directories(dir / "templates");
  std::ofstream(dir / "scene.json")
      << R"({"type":"scene","name":"S","objects":[{"name":"A","components":[{"type":"Spawner","fields":{"what":{"template":"templates/t.json"}}}]}]})";
  std::ofstream(dir / "templates/t.json")
      << R"({"type":"template","object":{"name":"T","components":[{"type":"Tinted","fields":{"speed":1e400}}]}})";
  engine::AssetLibrary library(dir, FixtureAssets().schemaFile);
  engine::LogCapture capture;
  EXPECT_EQ(library.Scene("scene.json"), nullptr);
  ASSERT_TRUE(library.LastError().has_value());
  // The error names the file that holds the bad number and not the scene that was asked for. The
  // scene's own path and pointer appear inside the message.
  EXPECT_EQ(library.LastError()->File(), "templates/t.json") << library.LastError()->what();
  EXPECT_EQ(library.LastError()->Pointer(), "/object/components/0/fields/speed");
  EXPECT_NE(library.LastError()->Message().find("too large"), std::string::npos) << library.LastError()->what();
  EXPECT_NE(library.LastError()->Message().find("scene.json: /objects/0/components/0/fields/what"), std::string::npos)
      << "and says where it was named: " << library.LastError()->what();
}

TEST_F(SceneData, BadJsonIsRefusedWithTheFileName) {
  const engine::test::TempFolder temp;
  const std::filesystem::path dir = temp.Path();
  // The text stops after a comma, with the object still open.
  std::ofstream(dir / "bad.json") << "{ \"type\": \"scene\", ";
  engine::AssetLibrary library(dir, FixtureAssets().schemaFile);
  engine::LogCapture capture;
  EXPECT_EQ(library.Scene("bad.json"), nullptr);
  ASSERT_TRUE(library.LastError().has_value());
  // The name is the one passed to Scene, without the temporary folder in front of it.
  EXPECT_EQ(library.LastError()->File(), "bad.json");
  EXPECT_NE(library.LastError()->Message().find("not valid JSON"), std::string::npos);
}

}  // namespace
