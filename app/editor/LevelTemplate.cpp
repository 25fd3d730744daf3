#include "app/editor/LevelTemplate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "app/editor/EditorError.h"

namespace zelvorn_editor {

namespace {

using Json = nlohmann::ordered_json;

// What the camera must show at a level's start, in the narrowest window (portrait 9:16) at the
// camera's vertical field of view; the top and the bottom of the screen belong to the HUD and
// the banner. The map tool uses the same figures, so both give the same camera.
constexpr double kFieldOfView = 50.0;
constexpr double kPortraitAspect = 9.0 / 16.0;
constexpr double kHudTop = 0.22;
constexpr double kBannerBottom = 0.14;
constexpr double kEdge = 0.6;
constexpr double kDepthSlack = 2.0;
constexpr double kNearestCamera = 12.0;
constexpr double kCoinLift = 0.3;  // a coin sharing its cell with a power floats above it
constexpr double kDefaultHop = 0.7;
constexpr double kPi = 3.14159265358979323846;

const std::map<char, std::string> kPowers{{'M', "Magnet"}, {'U', "Multiplier"}, {'L', "SlowMotion"}, {'A', "Arrows"}};

// Two decimals, rounded as the decimal text rounds: the map tool's round(x, 2).
double Round2(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return std::strtod(text, nullptr);
}

double Radians(double degrees) { return degrees * kPi / 180.0; }

void ReplaceLevelName(Json& node, const std::string& name) {
  if (node.is_string()) {
    std::string text = node.get<std::string>();
    for (size_t at = text.find("{level}"); at != std::string::npos; at = text.find("{level}", at + name.size()))
      text.replace(at, 7, name);
    node = text;
  } else if (node.is_structured()) {
    for (Json& child : node) ReplaceLevelName(child, name);
  }
}

Json Filled(const Json& part, const std::string& name) {
  Json copy = part;
  ReplaceLevelName(copy, name);
  return copy;
}

Json Placed(Json obj, const std::string& name, Json position) {
  obj["name"] = name;
  obj["transform"]["position"] = std::move(position);
  return obj;
}

Json& ComponentFields(Json& obj, const std::string& type) {
  for (Json& entry : obj["components"])
    if (entry["type"] == type) return entry["fields"];
  throw EditorError("scripts/levels/parts.json: " + obj.value("name", std::string("a part")) + " has no " + type);
}

const Json& Part(const Json& parts, const std::string& key) {
  if (!parts.contains(key)) throw EditorError("scripts/levels/parts.json: no part \"" + key + "\"");
  return parts[key];
}

struct Pieces {
  std::vector<GridCell> cubes, kills, wins;
  std::vector<Json> coins;  // [x, y] with y lifted over a power
  std::vector<std::pair<std::string, GridCell>> powers;
  std::optional<GridCell> start;
};

Pieces Collect(const EditorLevel& level) {
  Pieces p;
  for (const auto& [key, token] : level.tokens) {
    const GridCell cell{key.second, key.first};
    const bool withPower = token.find_first_of("MULA") != std::string::npos;
    for (char letter : token) {
      if (letter == 'S') p.start = cell;
      if (letter == '#') p.cubes.push_back(cell);
      if (letter == 'X') p.kills.push_back(cell);
      if (letter == 'W') p.wins.push_back(cell);
      if (letter == 'g') p.coins.push_back(withPower ? Json{cell.x, cell.y + kCoinLift} : Json{cell.x, cell.y});
      if (kPowers.count(letter)) p.powers.emplace_back(kPowers.at(letter), cell);
    }
  }
  return p;
}

struct CameraView {
  Json offset;
  double centre[2];
};

// The camera's offset from the start cell and its place, showing the level below the HUD.
CameraView ViewOf(GridCell low, GridCell high, GridCell start, const Json& rotation) {
  const double halfHeightPerUnit = std::tan(Radians(kFieldOfView / 2));
  const double width = high.x - low.x + 1 + 2 * kEdge;
  const double height = high.y - low.y + 1 + 2 * kEdge;
  const double usable = 1 - kHudTop - kBannerBottom;
  const double needed =
      std::max(width / (2 * halfHeightPerUnit * kPortraitAspect), height / (2 * halfHeightPerUnit * usable));
  const double ceiled = std::ceil(needed + kDepthSlack);
  // The map tool keeps the nearest distance as a decimal and a farther one as a whole number.
  const bool whole = ceiled > kNearestCamera;
  const double distance = whole ? ceiled : kNearestCamera;
  const double halfHeight = distance * halfHeightPerUnit;
  const double aimX = (low.x + high.x) / 2.0;
  const double aimY = (low.y + high.y) / 2.0 + halfHeight * (kHudTop - kBannerBottom);
  const double pitch = Radians(rotation[0].get<double>()), yaw = Radians(rotation[1].get<double>());
  const double forward[3] = {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
  const double along = distance / forward[2];
  const double x = Round2(aimX - along * forward[0]), y = Round2(aimY - along * forward[1]);
  const Json depth = whole ? Json(-static_cast<long long>(distance)) : Json(-distance);
  return {Json{Round2(x - start.x), Round2(y - start.y), depth}, {x, y}};
}

}  // namespace

Json BuildLevelTemplate(const EditorLevel& level, const Json& parts) {
  const std::string name = "Level " + std::to_string(level.number);
  Pieces p = Collect(level);
  if (!p.start) throw EditorError("no start cell: place one with \"place start X Y\"");
  if (p.wins.empty()) throw EditorError("no win zone: place one with \"place win X Y\"");
  const GridCell start = *p.start;
  p.cubes.push_back(start);  // the start cell is the last initial cube

  Json root = Filled(Part(parts, "level"), name);
  Json& controller = ComponentFields(root, "GameController");
  const double hop = level.hop.value_or(kDefaultHop);
  controller["cubeChangePlaceSpeed"] = hop;
  Json children = Json::array();

  std::vector<GridCell> every = p.cubes;
  every.insert(every.end(), p.kills.begin(), p.kills.end());
  every.insert(every.end(), p.wins.begin(), p.wins.end());
  for (const Json& coin : p.coins)
    every.push_back({coin[0].get<int>(), static_cast<int>(std::nearbyint(coin[1].get<double>()))});
  for (const auto& power : p.powers) every.push_back(power.second);
  GridCell low = every.front(), high = every.front();
  for (GridCell c : every) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  Json camera = Filled(Part(parts, "camera"), name);
  const Json rotation = camera["transform"].value("rotation", Json{0, 0, 0});
  const CameraView view = ViewOf(low, high, start, rotation);
  camera["transform"]["position"] = Json{view.centre[0], view.centre[1], view.offset[2]};
  Json& follow = ComponentFields(camera, "CameraFollow");
  follow["initialOffset"] = view.offset;
  follow["paddingOffset"] = 0;
  children.push_back(camera);
  Json margins = Filled(Part(parts, "margins"), name);
  // The camera stays where it shows the whole level: its margins are that one point.
  const Json point{view.centre[0], view.centre[1], 0};
  ComponentFields(margins, "PolygonCollider2D")["points"] = Json{point, point, point, point};
  children.push_back(margins);

  Json spawner{{"name", "Cube Spawner"}, {"children", Json::array()}};
  for (size_t i = 0; i < p.cubes.size(); ++i)
    spawner["children"].push_back(
        Placed(Part(parts, "cube"), "Cube " + std::to_string(i), Json{p.cubes[i].x, p.cubes[i].y, 0}));
  children.push_back(spawner);
  children.push_back(Filled(Part(parts, "mainCube"), name));
  children.push_back(Placed(Filled(Part(parts, "preview"), name), "Preview Cube", Json{start.x, start.y, 0}));
  for (size_t i = 0; i < p.kills.size(); ++i)
    children.push_back(
        Placed(Part(parts, "killZone"), "Kill Zone " + std::to_string(i), Json{p.kills[i].x, p.kills[i].y, 0}));
  for (size_t i = 0; i < p.wins.size(); ++i)
    children.push_back(Placed(Part(parts, "winZone"), p.wins.size() == 1 ? "Win Zone" : "Win Zone " + std::to_string(i),
                              Json{p.wins[i].x, p.wins[i].y, 0}));

  if (level.countdown || level.blocks) {
    Json gameMode = Part(parts, "gameMode");
    gameMode["fields"] =
        Json{{"enableCountdownTimmer", level.countdown.has_value()}, {"enableLimitedCubes", level.blocks.has_value()}};
    root["components"].push_back(gameMode);
  }
  // `root` may have grown: find the controller again rather than keep a reference into it.
  Json& rootController = ComponentFields(root, "GameController");
  if (level.countdown) {
    Json countdown = Filled(Part(parts, "countdown"), name);
    ComponentFields(countdown, "CountdownTimer")["timeRemaining"] = *level.countdown;
    children.push_back(countdown);
    // The countdown stops with the level's end: a won level keeps its time, and a lost one is
    // not lost a second time, later, to a "Timer Out !" over its fail panel.
    const Json stopCountdown{
        {"target", {{"ref", name + "/Countdown"}}}, {"operation", "SetActive"}, {"argument", false}};
    rootController["onGameWin"].push_back(stopCountdown);
    rootController["onGameLose"].push_back(stopCountdown);
  }
  if (level.blocks) {
    Json budget = Filled(Part(parts, "blockBudget"), name);
    ComponentFields(budget, "LimitedCubes")["blocksCount"] = *level.blocks;
    children.push_back(budget);
  }

  Json effects = Filled(Part(parts, "powerEffects"), name);
  ComponentFields(effects, "SppedManage")["cgangeSpeed"] = hop;
  children.push_back(effects);
  for (size_t i = 0; i < p.coins.size(); ++i)
    children.push_back(Placed(Part(parts, "gold"), "Gold " + std::to_string(i), Json{p.coins[i][0], p.coins[i][1], 0}));
  std::map<std::string, int> seen;
  for (const auto& [power, cell] : p.powers) {
    const int count = ++seen[power];
    const std::string label = "Power " + power + (count > 1 ? " " + std::to_string(count - 1) : "");
    children.push_back(Placed(Part(parts, "power")[power], label, Json{cell.x, cell.y, 0}));
  }
  root["children"] = children;
  return Json{{"type", "template"}, {"object", root}};
}

std::string TemplateText(const Json& levelTemplate) { return levelTemplate.dump(2) + "\n"; }

}  // namespace zelvorn_editor
