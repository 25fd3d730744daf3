// `zelvorn check` on small level templates, one fault each: the real executable, its exit code
// and the line it prints for the level.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using nlohmann::json;

// Builds a small winnable level as JSON, hands each case a fresh copy to change, and writes the
// result into a temporary assets folder. The real executable then checks that file, and its exit
// code and printed reason are compared with the case. The changes reach into the level by JSON
// pointer, so they depend on the order in which the level builder lists its components and
// children. A second test runs the check without naming a level.
json Cube(const std::string& name, json position) {
  // A braced list becomes a JSON object when each entry is a pair that starts with a string, and
  // an array otherwise. The extra braces around the single component therefore keep "components"
  // an array with one object in it.
  return {{"name", name},
          {"tag", "Cube"},
          {"transform", {{"position", position}}},
          {"components", {{{"type", "BoxCollider"}}}}};
}

json Zone(const std::string& tag, json position) {
  // The name doubles as the tag, so the two zones carry exactly the strings that the main cube's
  // killZoneTag and winZoneTag fields hold.
  return {{"name", tag},
          {"tag", tag},
          {"transform", {{"position", position}}},
          {"components", {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}}}}}}};
}

// Start on (1, 1) beside a kill zone on (2, 2), the win zone on (4, 1): three pastes to the right.
json WinnableLevel() {
  // Has to stay component 0 of the level: the schema and no-hops cases edit it through
  // /object/components/0.
  const json controller = {{"type", "GameController"},
                           {"fields",
                            {{"changePosition", true},
                             {"cubeChangePlaceSpeed", 0.5},
                             {"levelWinPanel", {{"ref", "/Canvas/Level Win Panel"}}},
                             {"levelOverPanel", {{"ref", "/Canvas/Level Over Panel"}}},
                             {"cubeToCreate", {{"template", "part.json"}}},
                             {"vfx", {{"template", "part.json"}}},
                             {"uiPanel", {{"ref", "/Canvas/Start Hint"}}},
                             {"brokenScreenPanel", {{"ref", "/Canvas/Broken Screen"}}},
                             {"cubeSpawner", {{"ref", "Level/Cube Spawner"}}},
                             {"cubeToPlace", {{"ref", "Level/Preview Cube"}}},
                             {"cubeManagerBrain", {{"ref", "Level/Main Cube"}}}}}};
  // The trigger box is 0.9 × 1.04 = 0.936 wide, a little less than one grid cell.
  const json mainCube = {{"name", "Main Cube"},
                         {"transform", {{"scale", {1.04, 1.04, 1.04}}}},
                         {"components",
                          {{{"type", "BoxCollider"}, {"fields", {{"size", {0.9, 0.9, 0.9}}, {"isTrigger", true}}}},
                           {{"type", "AudioSource"}},
                           {{"type", "MainCubeManager"},
                            {"fields",
                             {{"killZoneTag", "KillZone"},
                              {"winZoneTag", "WinZone"},
                              {"encouragingTextInstantiatePosition", {{"ref", "/Canvas/Praise Anchor"}}},
                              {"encouragingTextPrefab", {{"template", "part.json"}}},
                              {"cameraFollowTarget", {{"ref", "Level/Main Cube"}}},
                              {"collectItemSound", {{"ref", "Level/Main Cube"}}}}}}}}};
  // The cases address the children by index: 0 spawner, 1 main cube, 2 preview cube, 3 kill zone,
  // 4 win zone. A new child belongs at the end, or those pointers would hit the wrong object.
  return {{"type", "template"},
          {"object",
           {{"name", "Level"},
            {"components", {controller}},
            {"children",
             {{{"name", "Cube Spawner"}, {"children", {Cube("Cube 0", {0, 1, 0}), Cube("Cube 1", {1, 1, 0})}}},
              mainCube,
              {{"name", "Preview Cube"}, {"transform", {{"position", {1, 1, 0}}}}},
              Zone("KillZone", {2, 2, 0}),
              Zone("WinZone", {4, 1, 0})}}}}};
}

// A mode component with its start value and the panel and label it needs.
json Mode(const std::string& type, const std::string& field, json value) {
  // Any type other than LimitedCubes gets timeText, so a mode with another label field needs its
  // own branch here.
  const std::string label = type == "LimitedCubes" ? "blocksCountText" : "timeText";
  const json fields = {{field, value}, {"uiPanel", {{"ref", "/Canvas/" + type}}}, {label, {{"ref", "/Canvas/Label"}}}};
  return {{"name", type}, {"components", {{{"type", type}, {"fields", fields}}}}};
}

struct Case {
  const char* name;
  // Edits the level in place before it is written; an empty function leaves it winnable.
  std::function<void(json&)> change;
  const char* line;  // what check prints for the level, after "levels/<name>.json: "
  bool passes = false;
};

TEST(CheckCommand, NamesTheReasonALevelIsRefused) {
  // A plain string in operator[] looks up one key of that name, while a json_pointer walks the
  // whole path.
  const auto at = [](const char* pointer) { return json::json_pointer(pointer); };
  // The expected texts carry the check's arithmetic. A budget of 3 loses at paste 3, so a path of
  // 3 pastes needs a budget of at least 4. Three pastes have two waits between them, (3 - 1) × 0.5
  // s = 1 s, and a countdown of exactly 1 s is refused, so the countdown has to be longer than the
  // path.
  const std::vector<Case> cases = {
      {"winnable", [](json&) {}, "winnable in 3 pastes", true},
      {"with-modes",
       [&](json& l) {
         // A budget of 6 leaves 5 usable pastes, since the sixth would lose; the path takes 3, so
         // 2 are to spare.
         l[at("/object/children")].push_back(Mode("LimitedCubes", "blocksCount", 6));
         // The path takes 1 s of the 10, which leaves the 9 s in the expected line.
         l[at("/object/children")].push_back(Mode("CountdownTimer", "timeRemaining", 10));
       },
       "winnable in 3 pastes, 2 blocks to spare, 9 s of countdown to spare", true},
      {"schema", [&](json& l) { l[at("/object/components/0/fields/cubeChangePlaceSpeed")] = "fast"; },
       "/object/components/0/fields/cubeChangePlaceSpeed: "},
      {"off-grid", [&](json& l) { l[at("/object/children/0/children/0/transform/position/0")] = 0.5; },
       "Level/Cube Spawner/Cube 0 stands at (0.5, 1, 0), not on an integer cell"},
      {"two-planes", [&](json& l) { l[at("/object/children/0/children/0/transform/position/2")] = 1; },
       "Level/Cube Spawner/Cube 0 stands in the plane z = 1, but the level plays in z = 0, the plane of its last "
       "initial cube"},
      {"start-cell", [&](json& l) { l[at("/object/children/2/transform/position/0")] = 0; },
       "Level/Preview Cube stands at (0, 1, 0), but the start cell is the last initial cube's, (1, 1, 0)"},
      {"no-hops", [&](json& l) { l[at("/object/components/0/fields/changePosition")] = false; },
       "GameController.changePosition is off: the preview cube never hops"},
      {"no-win-zone", [&](json& l) { l[at("/object/children")].erase(4); }, "cannot be won: the level has no win zone"},
      {"walled-in",
       [&](json& l) {
         // The win zone moves one row down, from (4, 1) to (4, 0). It still exists, so the refusal
         // has to be the unreachable one and not the missing zone of the case before.
         l[at("/object/children/4/transform/position")] = {4, 0, 0};
       },
       "cannot be won: no way of pastes reaches a win zone without touching a kill zone"},
      {"over-budget", [&](json& l) { l[at("/object/children")].push_back(Mode("LimitedCubes", "blocksCount", 3)); },
       "cannot be won: the shortest winning path needs 3 pastes, but the block budget of 3 loses at paste 3"},
      {"over-time", [&](json& l) { l[at("/object/children")].push_back(Mode("CountdownTimer", "timeRemaining", 1)); },
       "cannot be won: the shortest winning path needs 3 pastes, 1 s at one paste every 0.5 s, but the countdown "
       "gives 1 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TempFolder assets;
    std::filesystem::create_directories(assets / "levels");
    json level = WinnableLevel();
    c.change(level);
    const std::string file = std::string("levels/") + c.name + ".json";
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // executable starts.
    std::ofstream(assets / file) << level.dump(2);
    // The controller and the main cube refer to this template by a path relative to the assets
    // folder.
    std::ofstream(assets / "part.json") << R"({"type": "template", "object": {"name": "Part"}})";
    const int code = app_test::RunZelvorn("check --assets " + assets.Path().string() + " " + file, assets / "out.txt");
    const std::string output = app_test::ReadFile(assets / "out.txt");
    EXPECT_EQ(code, c.passes ? 0 : 1) << output;
    // Searching for the file name and the reason together ties the reason to this level. Text
    // after the match is not compared, which is why the schema case can stop at the pointer.
    EXPECT_NE(output.find(file + ": " + c.line), std::string::npos) << output;
  }
}

TEST(CheckCommand, ChecksEveryShippedLevelWhenNoneIsNamed) {
  engine::test::TempFolder temp;
  ASSERT_EQ(app_test::RunZelvorn("check", temp / "out.txt"), 0) << app_test::ReadFile(temp / "out.txt");
  // The number of pastes is left out, so a change to the level that keeps it winnable does not
  // break the test.
  EXPECT_NE(app_test::ReadFile(temp / "out.txt").find("templates/levels/level-1.json: winnable in "),
            std::string::npos);
}

}  // namespace
