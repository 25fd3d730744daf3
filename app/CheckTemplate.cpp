/*
 * Reads a level template, without running the level, into the layout that the path search works
 * on. The reader first works out each node's world matrix and active state, then follows the
 * GameController's references to the spawner, the preview cube and the main cube, and last
 * collects the zones and the limits on blocks and time. A level that breaks a rule is refused by
 * throwing LevelRefused with a message for the level's author, so a returned layout has passed the
 * checks made here.
 */
#include "app/CheckTemplate.h"

#include <cmath>
#include <sstream>

#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/Blueprint.h"

namespace zelvorn_app {

namespace {

using engine::Blueprint;
using engine::ComponentBlueprint;
using engine::NodeBlueprint;

constexpr float kCellTolerance = 1e-4f;  // world units a cube may sit off its cell, float noise

// The first match in component order wins, and a component without a type is passed over. The
// pointer leads into the node, so it lasts no longer than the blueprint.
const ComponentBlueprint* FindComponent(const NodeBlueprint& node, const std::string& type) {
  for (const ComponentBlueprint& c : node.components)
    if (c.type && c.type->name == type) return &c;
  return nullptr;
}

// Hands out the blueprint's own value, not a copy: ReferencedNode looks references up by this
// address, and a copied value would not be found there.
const nlohmann::json* FindField(const ComponentBlueprint& component, const std::string& field) {
  for (const auto& [info, value] : component.fields)
    if (info->name == field) return value;
  return nullptr;
}

template <class T>
T FieldOr(const ComponentBlueprint& component, const std::string& field, T fallback) {
  const nlohmann::json* value = FindField(component, field);
  // The fallback covers only a field the template leaves out. A value of the wrong JSON type makes
  // get throw, which refuses the level.
  return value ? value->get<T>() : fallback;
}

engine::Vec3 VectorField(const ComponentBlueprint& component, const std::string& field, engine::Vec3 fallback) {
  const nlohmann::json* value = FindField(component, field);
  if (!value) return fallback;
  // A value that is present must be an array of at least three numbers.
  return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

std::string PathOf(const Blueprint& level, int node) {
  std::string path = level.nodes[static_cast<size_t>(node)].name;
  // Climbs until a negative parent index marks the root, putting each name in front, as in
  // "Level/Spawner/Cube".
  for (int p = level.nodes[static_cast<size_t>(node)].parent; p >= 0; p = level.nodes[static_cast<size_t>(p)].parent)
    path = level.nodes[static_cast<size_t>(p)].name + "/" + path;
  return path;
}

// The node a reference field of the template points at; refused when unset or outside the file.
int ReferencedNode(const Blueprint& level, const ComponentBlueprint& component, const std::string& field) {
  const nlohmann::json* value = FindField(component, field);
  // The lookup is by the address of the field's value. An unset field takes the end iterator and
  // so falls into the same refusal as an unknown reference.
  auto it = value ? level.refs.find(value) : level.refs.end();
  if (it == level.refs.end() || it->second.node < 0)
    throw LevelRefused("GameController." + field + " must name an object of the level");
  return it->second.node;
}

engine::Mat4 LocalMatrix(const NodeBlueprint& node) {
  engine::Mat4 m = glm::mat4_cast(node.rotation);
  // Scaling the rotation's columns applies the scale first, then the rotation, and the position
  // last. Scaling rows instead would stretch along the parent's axes and skew a rotated node.
  m[0] *= node.scale.x;
  m[1] *= node.scale.y;
  m[2] *= node.scale.z;
  m[3] = glm::vec4(node.position, 1.0f);
  return m;
}

class TemplateReader {
 public:
  // One pass is enough as long as a parent comes before its children in the node list, because a
  // child reads its parent's finished entries. A node counts as active only if its ancestors are
  // too.
  explicit TemplateReader(const Blueprint& level) : level_(level) {
    for (const NodeBlueprint& node : level.nodes) {
      const bool hasParent = node.parent >= 0;
      world_.push_back(hasParent ? world_[static_cast<size_t>(node.parent)] * LocalMatrix(node) : LocalMatrix(node));
      active_.push_back(node.active && (!hasParent || active_[static_cast<size_t>(node.parent)]));
    }
  }

  levelcheck::LevelLayout Read() {
    const ComponentBlueprint* controller = ControllerOf();
    levelcheck::LevelLayout layout;
    if (!FieldOr(*controller, "changePosition", false))
      throw LevelRefused("GameController.changePosition is off: the preview cube never hops");
    layout.hopInterval = FieldOr(*controller, "cubeChangePlaceSpeed", 0.0f);
    // This must come before CheckStartCell, which compares the preview cube with the `newest` cell
    // set here.
    ReadInitialCubes(ReferencedNode(level_, *controller, "cubeSpawner"), layout);
    CheckStartCell(ReferencedNode(level_, *controller, "cubeToPlace"), layout.newest);
    ReadMainCube(ReferencedNode(level_, *controller, "cubeManagerBrain"), layout);
    ReadModes(layout);
    return layout;
  }

 private:
  const ComponentBlueprint* ControllerOf() const {
    // Only root objects are searched. Finding none throws instead of returning null, so Read can
    // use the result unchecked.
    for (int root : level_.roots)
      if (const ComponentBlueprint* c = FindComponent(level_.nodes[static_cast<size_t>(root)], "GameController"))
        return c;
    throw LevelRefused("the level's root object has no GameController");
  }

  engine::Vec3 WorldPosition(int node) const { return engine::Vec3(world_[static_cast<size_t>(node)][3]); }

  static std::string Describe(engine::Vec3 v) {
    std::ostringstream out;
    out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    return out.str();
  }

  levelcheck::Cell CellOf(int node) const {
    const engine::Vec3 p = WorldPosition(node);
    // Rounding picks the nearest cell, and the tolerance then decides whether the node really
    // stands on it: x = 2.00005 passes as 2, while x = 2.3 is refused.
    levelcheck::Cell cell{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)),
                          static_cast<int>(std::lround(p.z))};
    if (std::abs(p.x - static_cast<float>(cell.x)) > kCellTolerance ||
        std::abs(p.y - static_cast<float>(cell.y)) > kCellTolerance ||
        std::abs(p.z - static_cast<float>(cell.z)) > kCellTolerance)
      throw LevelRefused(PathOf(level_, node) + " stands at " + Describe(p) + ", not on an integer cell");
    return cell;
  }

  void ReadInitialCubes(int spawner, levelcheck::LevelLayout& layout) const {
    std::vector<int> cubes;
    // Takes direct children only, in node order, whether active or not. The order matters: the
    // last one becomes the start of the path.
    for (size_t i = 0; i < level_.nodes.size(); ++i)
      if (level_.nodes[i].parent == spawner) cubes.push_back(static_cast<int>(i));
    if (cubes.empty()) throw LevelRefused(PathOf(level_, spawner) + " holds no initial cube");
    for (int cube : cubes) layout.taken.push_back(CellOf(cube));
    layout.newest = layout.taken.back();
    // Runs once the last cube has fixed the plane. taken[i] is the cell of cubes[i], which lets
    // the message name the cube at fault.
    for (size_t i = 0; i < cubes.size(); ++i)
      if (layout.taken[i].z != layout.newest.z)
        throw LevelRefused(PathOf(level_, cubes[i]) + " stands in the plane z = " + std::to_string(layout.taken[i].z) +
                           ", but the level plays in z = " + std::to_string(layout.newest.z) +
                           ", the plane of its last initial cube");
  }

  // Authors place the preview cube on the start cell; anywhere else it shows a wrong start.
  void CheckStartCell(int preview, levelcheck::Cell start) const {
    const levelcheck::Cell at = CellOf(preview);
    if (at != start)
      throw LevelRefused(
          PathOf(level_, preview) + " stands at " + Describe(WorldPosition(preview)) +
          ", but the start cell is the last initial cube's, " +
          Describe({static_cast<float>(start.x), static_cast<float>(start.y), static_cast<float>(start.z)}));
  }

  // Gives the axis-aligned box around the collider in world space, so a turned collider gets a box
  // larger than itself: a unit cube turned 45 degrees about z spans about 1.41 in x and y. A
  // collider without its own fields counts as a unit cube centred on the node.
  levelcheck::Box ColliderBox(int node, const ComponentBlueprint& collider) const {
    const engine::Vec3 centre = VectorField(collider, "center", engine::Vec3(0.0f));
    const engine::Vec3 half = VectorField(collider, "size", engine::Vec3(1.0f)) * 0.5f;
    // Starts inside out, so that the first corner sets both limits.
    levelcheck::Box box{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of the corner number picks the sign on one axis: corner 5 (binary 101) is +x, -y,
      // +z.
      const engine::Vec3 local = centre + engine::Vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                                       corner & 4 ? half.z : -half.z);
      const engine::Vec3 p = engine::Vec3(world_[static_cast<size_t>(node)] * glm::vec4(local, 1.0f));
      for (int i = 0; i < 3; ++i) {
        box.min[i] = std::min(box.min[i], p[i]);
        box.max[i] = std::max(box.max[i], p[i]);
      }
    }
    return box;
  }

  void ReadMainCube(int mainCube, levelcheck::LevelLayout& layout) const {
    const NodeBlueprint& node = level_.nodes[static_cast<size_t>(mainCube)];
    const ComponentBlueprint* manager = FindComponent(node, "MainCubeManager");
    const ComponentBlueprint* trigger = FindComponent(node, "BoxCollider");
    if (!manager || !trigger)
      throw LevelRefused(PathOf(level_, mainCube) + " needs a MainCubeManager and a BoxCollider");
    // The main cube's box at the origin of its cell: only its size matters here.
    const levelcheck::Box own = ColliderBox(mainCube, *trigger);
    // The x extent alone stands for the cube's size. A collider of size 1 on a node scaled to 0.9
    // gives 0.45.
    layout.mainCubeHalfEdge = (own.max[0] - own.min[0]) * 0.5f;
    const std::string killTag = FieldOr<std::string>(*manager, "killZoneTag", "");
    const std::string winTag = FieldOr<std::string>(*manager, "winZoneTag", "");
    for (size_t i = 0; i < level_.nodes.size(); ++i) {
      const NodeBlueprint& zone = level_.nodes[i];
      // An empty tag name matches nothing; without that test, nodes with an empty tag would be
      // taken for zones. If both names are equal, a zone goes into both lists.
      const bool kill = !killTag.empty() && zone.tag == killTag, win = !winTag.empty() && zone.tag == winTag;
      // Inactive zones are dropped before the collider is asked for, so one without a collider
      // does not refuse the level.
      if (!active_[i] || (!kill && !win)) continue;
      const ComponentBlueprint* collider = FindComponent(zone, "BoxCollider");
      if (!collider) throw LevelRefused(PathOf(level_, static_cast<int>(i)) + " is a zone without a BoxCollider");
      const levelcheck::Box box = ColliderBox(static_cast<int>(i), *collider);
      if (kill) layout.killZones.push_back(box);
      if (win) layout.winZones.push_back(box);
    }
  }

  void ReadModes(levelcheck::LevelLayout& layout) const {
    for (size_t i = 0; i < level_.nodes.size(); ++i) {
      if (!active_[i]) continue;
      const NodeBlueprint& node = level_.nodes[i];
      // A limit already set is kept: with active budgets of 5 and then 9 blocks, 5 stays. Without
      // an active component of its kind, a limit is left as the layout began.
      if (const ComponentBlueprint* budget = FindComponent(node, "LimitedCubes"); budget && !layout.blocksLeft)
        layout.blocksLeft = FieldOr(*budget, "blocksCount", 0);
      if (const ComponentBlueprint* timer = FindComponent(node, "CountdownTimer"); timer && !layout.secondsLeft)
        layout.secondsLeft = FieldOr(*timer, "timeRemaining", 0.0f);
    }
  }

  const Blueprint& level_;
  // Indexed by node number, as `level_.nodes` is.
  std::vector<engine::Mat4> world_;
  std::vector<bool> active_;
};

}  // namespace

levelcheck::LevelLayout LayoutFromTemplate(const engine::Blueprint& level) { return TemplateReader(level).Read(); }

}  // namespace zelvorn_app
