/*
 * Turns template JSON into an EditorLevel by walking the root object's children once. Names decide
 * which letter a child puts on its cell, while components supply the hop interval, countdown and
 * block budget. Letters that share a cell are merged into one token, so each placement depends on
 * what earlier children left there. Any refusal is thrown as an EditorError carrying the file name
 * and, past the first checks, a JSON pointer to the object.
 */
#include "app/editor/TemplateLevel.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "app/editor/EditorError.h"
#include "app/editor/NumberWord.h"

namespace zelvorn_editor {

namespace {

using Json = nlohmann::json;

constexpr double kDefaultHop = 0.7;
constexpr double kCoinLift = 0.3;  // as the template builder lifts a coin over a pickup
const std::map<std::string, char> kPowerLetters{
    {"Magnet", 'M'}, {"Multiplier", 'U'}, {"SlowMotion", 'L'}, {"Arrows", 'A'}};

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Gives the fields of the first component of that type, or null. The pointer leads into `object`,
// so it must not outlive that JSON.
const Json* Fields(const Json& object, const std::string& type) {
  const auto components = object.find("components");
  if (components == object.end() || !components->is_array()) return nullptr;
  for (const Json& component : *components)
    if (component.is_object() && component.value("type", "") == type && component.contains("fields"))
      return &component["fields"];
  return nullptr;
}

class TemplateReader {
 public:
  explicit TemplateReader(std::string fileName) : fileName_(std::move(fileName)) {}

  EditorLevel Read(const std::string& text) {
    // With exceptions off, bad JSON comes back as a discarded value, which must be tested before
    // anything else.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) Fail("", "not JSON");
    if (!document.is_object() || document.value("type", "") != "template" || !document.contains("object"))
      Fail("", "not a level template (a \"template\" with an \"object\")");
    const Json& root = document["object"];
    const Json* controller = Fields(root, "GameController");
    if (!controller) Fail("/object", "no GameController: not a level");
    EditorLevel level;
    const std::string name = root.value("name", "");
    // "Level 12" gives 12; a name such as "Level 3b" leaves the number as EditorLevel sets it.
    if (const std::optional<int> number = StartsWith(name, "Level ") ? WholeNumber(name.substr(6)) : std::nullopt)
      level.number = *number;
    // The hop is stored only when it differs from the default, so an ordinary level carries no
    // explicit value.
    if (const double hop = controller->value("cubeChangePlaceSpeed", kDefaultHop); hop != kDefaultHop) level.hop = hop;
    const Json children = root.value("children", Json::array());
    bool spawner = false;
    // ReadChild stands left of the || so that it still runs for the children after the spawner.
    for (size_t i = 0; i < children.size(); ++i) spawner = ReadChild(children[i], i, level) || spawner;
    if (!spawner) Fail("/object/children", "no \"Cube Spawner\" with the initial cubes");
    return level;
  }

 private:
  [[noreturn]] void Fail(const std::string& pointer, const std::string& what) const {
    throw EditorError(fileName_ + (pointer.empty() ? "" : ": " + pointer) + ": " + what);
  }

  // `coin`: a coin may float kCoinLift over its cell, above a pickup there.
  GridCell CellOf(const Json& object, const std::string& pointer, bool coin = false) const {
    const Json position = object.contains("transform") ? object["transform"].value("position", Json()) : Json();
    if (!position.is_array() || position.size() != 3 || !position[0].is_number() || !position[1].is_number())
      Fail(pointer, object.value("name", "an object") + " has no position");
    const double x = position[0].get<double>(), y = position[1].get<double>();
    // floor keeps the lift positive below zero too: a coin at y = -1.7 belongs to cell -2 with a
    // lift of 0.3. Subtraction leaves rounding error, hence the tolerance for coins.
    const double cellY = std::floor(y), lift = y - cellY;
    const bool onCell = lift == 0 || (coin && std::abs(lift - kCoinLift) < 1e-9);
    if (x != std::round(x) || !onCell)
      Fail(pointer, object.value("name", "an object") + " stands off the integer cells");
    return {static_cast<int>(x), static_cast<int>(cellY)};
  }

  // Merges a letter into the cell's token. Cube letters go in front and others at the end, so a
  // cube and a coin give "#g" whichever is read first. An error from PutToken is thrown again with
  // the file and object added.
  void Add(EditorLevel& level, GridCell cell, char letter, const std::string& pointer) const {
    std::string token = level.TokenAt(cell);
    if (token == ".") token.clear();
    const bool cube = letter == '#' || letter == 'S';
    token = cube ? std::string(1, letter) + token : token + letter;
    try {
      level.PutToken(cell, token);
    } catch (const EditorError& e) {
      Fail(pointer, e.what());
    }
  }

  // True for the cube spawner.
  bool ReadChild(const Json& child, size_t index, EditorLevel& level) const {
    const std::string pointer = "/object/children/" + std::to_string(index);
    const std::string name = child.value("name", "");
    if (name == "Cube Spawner") {
      const Json cubes = child.value("children", Json::array());
      if (cubes.empty()) Fail(pointer, "the cube spawner holds no cube");
      // Order matters here: the last cube becomes 'S' and those before it '#', so three cubes read
      // as #, #, S.
      for (size_t c = 0; c < cubes.size(); ++c)
        Add(level, CellOf(cubes[c], pointer + "/children/" + std::to_string(c)), c + 1 == cubes.size() ? 'S' : '#',
            pointer);
      return true;
    }
    if (StartsWith(name, "Kill Zone")) Add(level, CellOf(child, pointer), 'X', pointer);
    if (StartsWith(name, "Win Zone")) Add(level, CellOf(child, pointer), 'W', pointer);
    if (StartsWith(name, "Gold ")) Add(level, CellOf(child, pointer, true), 'g', pointer);
    if (StartsWith(name, "Power ") && name != "Power Effects") {
      // Takes the word after "Power ": "Power Magnet 2" gives "Magnet". Without a second space the
      // length is huge and substr stops at the end of the name.
      const std::string power = name.substr(6, name.find(' ', 6) - 6);
      if (!kPowerLetters.count(power)) Fail(pointer, "unknown pickup \"" + name + "\"");
      Add(level, CellOf(child, pointer), kPowerLetters.at(power), pointer);
    }
    // Modes are recognised by component, whatever the child is called; if several children have
    // one, the last wins.
    if (const Json* timer = Fields(child, "CountdownTimer")) level.countdown = timer->value("timeRemaining", 0.0);
    if (const Json* budget = Fields(child, "LimitedCubes")) level.blocks = budget->value("blocksCount", 0);
    return false;
  }

  std::string fileName_;
};

}  // namespace

EditorLevel LevelFromTemplate(const std::string& text, const std::string& fileName) {
  return TemplateReader(fileName).Read(text);
}

}  // namespace zelvorn_editor
