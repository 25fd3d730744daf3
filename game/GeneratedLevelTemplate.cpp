/*
 * Turns a drawn level into a level document by cutting down a kit that holds more pieces than one
 * level needs. ReadKit parses the kit, GridOfKit derives from it the grid on which a level is
 * drawn, and GeneratedLevelTemplate copies the kit, drops the unused zones and gold, and writes
 * the level's numbers into its components. Pieces are matched to cells by name and rounded
 * position, so the level must be drawn on the grid of the same kit.
 */
#include "game/GeneratedLevelTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/storage/TextFile.h"

namespace Zelvorn {

namespace {

using nlohmann::json;

const char* const kKillZone = "Kill Zone";
const char* const kWinZone = "Win Zone";
const char* const kGold = "Gold";

// Matches the bare name or the name followed by a space: "Kill Zone" and "Kill Zone 12" pass,
// "Kill Zones" does not.
bool NamedAs(const json& object, const std::string& prefix) {
  const std::string name = object.value("name", "");
  return name == prefix || name.rfind(prefix + " ", 0) == 0;
}

GridCell CellOf(const json& object) {
  const json& position = object.at("transform").at("position");
  // Rounds to the nearest cell, so a stored 2.9999 still gives 3 where a plain cast would give 2.
  return {static_cast<int>(std::lround(position.at(0).get<double>())),
          static_cast<int>(std::lround(position.at(1).get<double>()))};
}

// Returns a reference into the kit, which must outlive it.
const json& Children(const json& kit) {
  const json* children = kit.contains("object") ? &kit["object"] : nullptr;
  if (!children || !children->contains("children")) throw KitRefused("the kit has no level object with children");
  return (*children)["children"];
}

const json* ChildNamed(const json& kit, const std::string& name) {
  for (const json& child : Children(kit))
    if (child.value("name", "") == name) return &child;
  return nullptr;
}

// The fields of the first component of `type` on `object` or below it.
json* FieldsOf(json& object, const std::string& type) {
  // Depth first: the object's own components are tried before its children, and the first match
  // wins.
  if (auto components = object.find("components"); components != object.end())
    for (json& component : *components)
      if (component.value("type", "") == type) return &component["fields"];
  if (auto children = object.find("children"); children != object.end())
    for (json& child : *children)
      if (json* fields = FieldsOf(child, type)) return fields;
  return nullptr;
}

void Set(json& level, const std::string& type, const char* field, json value) {
  json* fields = FieldsOf(level, type);
  if (!fields) throw KitRefused(std::string("the kit has no ") + type);
  (*fields)[field] = std::move(value);
}

}  // namespace

json ReadKit(const std::filesystem::path& file) {
  std::string error;
  const std::optional<std::string> text = engine::ReadTextFile(file, &error);
  if (!text) throw KitRefused(error);
  // With exceptions switched off, bad text yields a discarded value, which is reported below as
  // KitRefused with the file's name.
  json kit = json::parse(*text, nullptr, false);
  if (kit.is_discarded()) throw KitRefused(file.string() + ": not JSON");
  return kit;
}

GeneratedGrid GridOfKit(const json& kit) {
  // Starts inside out, so the first kill zone sets all four bounds; with none, minX stays above
  // maxX and the check below refuses the kit.
  GeneratedGrid grid{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN, {}};
  for (const json& child : Children(kit)) {
    if (!NamedAs(child, kKillZone)) continue;
    const GridCell c = CellOf(child);
    grid.minX = std::min(grid.minX, c.x);
    grid.minY = std::min(grid.minY, c.y);
    grid.maxX = std::max(grid.maxX, c.x);
    grid.maxY = std::max(grid.maxY, c.y);
  }
  const json* preview = ChildNamed(kit, "Preview Cube");
  if (grid.minX > grid.maxX || !preview) throw KitRefused("the kit has no kill zones or no Preview Cube");
  grid.start = CellOf(*preview);  // the preview starts on the start cube
  return grid;
}

// Needs a non-empty path, since its last cell picks the win zone. The kit stays unchanged and can
// serve for further levels.
json GeneratedLevelTemplate(const json& kit, const GeneratedLevel& level) {
  json result = kit;
  json& root = result["object"];
  json kept = json::array();
  int kills = 0, coins = 0;
  for (const json& child : Children(kit)) {
    const auto used = [&](const std::vector<GridCell>& cells) {
      return std::find(cells.begin(), cells.end(), CellOf(child)) != cells.end();
    };
    json piece = child;
    if (NamedAs(child, kKillZone)) {
      if (!used(level.killZones)) continue;
      // Kept zones are renumbered from 0 in kit order: if only "Kill Zone 4" and "Kill Zone 9"
      // stay, they become 0 and 1.
      piece["name"] = std::string(kKillZone) + " " + std::to_string(kills++);
    } else if (NamedAs(child, kWinZone)) {
      if (CellOf(child) != level.path.back()) continue;
      piece["name"] = kWinZone;
    } else if (NamedAs(child, kGold)) {
      if (!used(level.gold)) continue;
      piece["name"] = std::string(kGold) + " " + std::to_string(coins++);
    }
    // Pieces matching none of the three names arrive here unchanged.
    kept.push_back(std::move(piece));
  }
  // Must come before the Set calls: the kept pieces are copies from the kit, so values set in the
  // old children would be lost.
  root["children"] = std::move(kept);
  // The same interval goes to both components, keeping their values equal.
  Set(root, "GameController", "cubeChangePlaceSpeed", level.hopInterval);
  Set(root, "SppedManage", "cgangeSpeed", level.hopInterval);
  Set(root, "CountdownTimer", "timeRemaining", level.countdown);
  Set(root, "LimitedCubes", "blocksCount", level.blocks);
  return result;
}

}  // namespace Zelvorn
