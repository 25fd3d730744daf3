/*
 * Builds the level document as ordered JSON from small helpers for vectors, references and
 * components, then streams it out with the cubes spliced in. LevelTemplate leaves a marker string
 * where the spawner's children belong. WriteLevelTemplate dumps that document to text, finds the
 * marker and writes an array of cubes in its place. The two share nothing but the marker's text,
 * so the document given to the writer must come from LevelTemplate with the marker still in it.
 */
#include "bench/level/LevelTemplate.h"

#include <string>
#include <string_view>

namespace level_bench {

namespace {

using nlohmann::ordered_json;

ordered_json Vector(engine::Vec3 v) { return ordered_json::array({v.x, v.y, v.z}); }

ordered_json Ref(const std::string& path) { return {{"ref", path}}; }

// A path that starts at the template's root object: "Main Cube" becomes "Bench Level/Main Cube".
// It has no leading slash, unlike the "/Canvas/..." and "/Audio/..." paths, which name objects of
// the scene outside this template.
ordered_json InLevel(const std::string& path) { return Ref(std::string(kLevelName) + "/" + path); }

// The "fields" key is left out when there is nothing to set, so Component("CameraShake") gives
// just {"type":"CameraShake"}.
ordered_json Component(const std::string& type, ordered_json fields = ordered_json::object()) {
  ordered_json component = {{"type", type}};
  if (!fields.empty()) component["fields"] = std::move(fields);
  return component;
}

// A hook that plays the audio source of one of the scene's /Audio objects.
ordered_json PlaySound(const std::string& audioObject) {
  // The hook is a list of calls, here with a single entry, hence the explicit array.
  return ordered_json::array(
      {{{"target", {{"ref", "/Audio/" + audioObject}, {"component", "AudioSource"}}}, {"operation", "Play"}}});
}

// Returns an array rather than a finished object, so that MainCube and Zone can push their
// colliders and other components after the two drawing ones. "translucent" is written only when
// true.
ordered_json Mesh(const std::string& mesh, ordered_json color, bool translucent) {
  ordered_json renderer = {{"color", std::move(color)}};
  if (translucent) renderer["translucent"] = true;
  return ordered_json::array({Component("MeshFilter", {{"mesh", mesh}}), Component("MeshRenderer", renderer)});
}

// The cubeChangePlaceSpeed of 0.7 s is 42 frames at 1/60 s, the number kHopEvery holds; change one
// and the other must follow. The references rely on the object names used by the builders below,
// so renaming an object there means renaming it here too.
ordered_json GameController() {
  return Component("GameController", {{"explosionForce", 900},
                                      {"explosionRadius", 12},
                                      {"changePosition", true},
                                      {"cubeChangePlaceSpeed", 0.7},
                                      {"levelWinPanel", Ref("/Canvas/Level Win Panel")},
                                      {"levelOverPanel", Ref("/Canvas/Level Over Panel")},
                                      {"cubeToCreate", {{"template", "templates/cube.json"}}},
                                      {"cubeManagerBrain", InLevel("Main Cube")},
                                      {"vfx", {{"template", "templates/paste-burst.json"}}},
                                      {"uiPanel", Ref("/Canvas/Start Hint")},
                                      {"brokenScreenPanel", Ref("/Canvas/Broken Screen")},
                                      {"cubeSpawner", InLevel("Cube Spawner")},
                                      {"cubeToPlace", InLevel("Preview Cube")},
                                      {"onPasteNewCube", PlaySound("Paste")},
                                      {"onGameWin", PlaySound("Win")},
                                      {"onGameLose", PlaySound("Lose")}});
}

// The camera sits 10 units in front of the play plane, so it is turned half round to look back
// at it; the follow only ever sets its position.
ordered_json MainCamera(const LevelLayout& layout) {
  // Serves both as the camera's starting distance and as the follow's initialOffset, so the two
  // agree when the level starts.
  const engine::Vec3 offset{0.0f, 0.0f, 10.0f};
  return {{"name", "Main Camera"},
          {"transform", {{"position", Vector(layout.NewestCell() + offset)}, {"rotation", {0, 180, 0}}}},
          {"components", ordered_json::array({Component("Camera", {{"fieldOfView", 50}}),
                                              Component("CameraFollow", {{"target", InLevel("Main Cube/Camera Target")},
                                                                         {"initialOffset", Vector(offset)},
                                                                         {"smoothTime", 0.25},
                                                                         {"paddingOffset", 0}}),
                                              Component("CameraShake")})}};
}

// The outline runs through the centres of the corner cells, not round their outer edges: a layout
// 10 wide with 10 rows gives (0,1), (9,1), (9,10), (0,10). The corners are listed in order round
// the rectangle, since another order would make the polygon cross itself.
ordered_json CameraMargins(const LevelLayout& layout) {
  const auto right = static_cast<float>(layout.Width() - 1);
  const auto top = static_cast<float>(layout.Rows());
  const ordered_json corners = ordered_json::array(
      {Vector({0.0f, 1.0f, 0.0f}), Vector({right, 1.0f, 0.0f}), Vector({right, top, 0.0f}), Vector({0.0f, top, 0.0f})});
  return {{"name", "Camera Margins"},
          {"components",
           ordered_json::array({Component("CameraMargins"), Component("PolygonCollider2D", {{"points", corners}})})}};
}

// Stands for the spawner's children in the template document; the writer puts the cubes in its
// place.
constexpr const char* kCubesPlaceholder = "the layout's cubes";

// The children are a string here, not an array, so the document is not a usable template until the
// writer has replaced it.
ordered_json CubeSpawner() { return {{"name", "Cube Spawner"}, {"children", kCubesPlaceholder}}; }

// Works on a copy of the pasted cube's object. The whole transform is replaced, so a rotation or
// scale in the source object would not carry over, while its components and other keys stay as
// they are.
ordered_json PlacedCube(const LevelLayout& layout, const ordered_json& cubeObject, int32_t i) {
  ordered_json cube = cubeObject;
  cube["name"] = "Cube " + std::to_string(i);
  cube["transform"] = {{"position", Vector(layout.Cell(i))}};
  return cube;
}

ordered_json MainCube(const LevelLayout& layout) {
  ordered_json components = Mesh("cube", {0.2, 0.45, 1, 1}, false);
  // At 0.9 the box reaches 0.45 from the centre and stays 0.05 inside its one-unit cell on each
  // side.
  components.push_back(Component("BoxCollider", {{"size", {0.9, 0.9, 0.9}}, {"isTrigger", true}}));
  components.push_back(Component("Body", {{"isKinematic", true}, {"useGravity", false}}));
  components.push_back(Component("AudioSource", {{"clip", "pickup"}, {"group", "SFX"}}));
  // The mask 1 << 8 is 256, with only bit 8 set, so it covers neither this object's layer 9 nor
  // the zones' layer 10. collectItemSound refers back to this same object, which carries the
  // AudioSource pushed above.
  components.push_back(
      Component("MainCubeManager", {{"killZoneTag", "KillZone"},
                                    {"winZoneTag", "WinZone"},
                                    {"powerTag", "Power"},
                                    {"encouragingTextHitLayerMask", 1 << 8},
                                    {"encouragingTextInstantiatePosition", Ref("/Canvas/Praise Anchor")},
                                    {"encouragingTextPrefab", {{"template", "templates/praise.json"}}},
                                    {"cameraFollowTarget", InLevel("Main Cube/Camera Target")},
                                    {"collectItemSound", InLevel("Main Cube")}}));
  return {{"name", "Main Cube"},
          {"tag", "Player"},
          {"layer", 9},
          {"transform", {{"position", Vector(layout.NewestCell())}}},
          {"components", std::move(components)},
          {"children", ordered_json::array({{{"name", "Camera Target"}}})}};
}

// Starts on the same cell as the main cube and has no collider, only the two drawing components.
ordered_json PreviewCube(const LevelLayout& layout) {
  return {{"name", "Preview Cube"},
          {"transform", {{"position", Vector(layout.NewestCell())}}},
          {"components", Mesh("cube", {1, 1, 1, 0.4}, true)}};
}

ordered_json Zone(const std::string& name, const std::string& tag, engine::Vec3 position, ordered_json color) {
  ordered_json components = Mesh("cube", std::move(color), true);
  components.push_back(Component("BoxCollider", {{"isTrigger", true}}));
  return {{"name", name},
          {"tag", tag},
          {"layer", 10},
          {"transform", {{"position", Vector(position)}}},
          {"components", std::move(components)}};
}

}  // namespace

ordered_json LevelTemplate(const LevelLayout& layout) {
  ordered_json children = ordered_json::array(
      {MainCamera(layout), CameraMargins(layout), CubeSpawner(), MainCube(layout), PreviewCube(layout)});
  // Below every cell the layout can reach, so they are never touched.
  for (int k = 0; k < 10; ++k)
    children.push_back(Zone("Kill Zone " + std::to_string(k), "KillZone", {2.0f * static_cast<float>(k), -5.0f, 0.0f},
                            {0.92, 0.16, 0.2, 0.55}));
  // Five units under the kill zones, which stand at y = -5 from x = 0 to x = 18 in steps of 2.
  children.push_back(Zone("Win Zone", "WinZone", {0.0f, -10.0f, 0.0f}, {0.2, 0.9, 0.35, 0.6}));
  // array() makes the single controller a one-element list; bare braces round one JSON value may
  // copy it instead of wrapping it.
  return {{"type", "template"},
          {"object",
           {{"name", kLevelName}, {"components", ordered_json::array({GameController()})}, {"children", children}}}};
}

void WriteLevelTemplate(std::ostream& out, const ordered_json& level, const LevelLayout& layout,
                        const ordered_json& cubeObject) {
  const std::string text = level.dump();
  // Dumped the same way as the document, so the search text includes the quotes and they are
  // replaced along with the words. Left behind, they would turn the cube array into a string.
  const std::string placeholder = ordered_json(kCubesPlaceholder).dump();
  // Takes the first match, so no name or path earlier in the document may equal the marker.
  const size_t at = text.find(placeholder);
  out.write(text.data(), static_cast<std::streamsize>(at));
  out << '[';
  // Each cube is dumped and dropped before the next, so memory does not grow with N. The comma
  // goes before every cube but the first: three cubes give [a,b,c].
  for (int32_t i = 0; i < layout.Cubes(); ++i) out << (i == 0 ? "" : ",") << PlacedCube(layout, cubeObject, i).dump();
  out << ']' << std::string_view(text).substr(at + placeholder.size()) << '\n';
}

}  // namespace level_bench
