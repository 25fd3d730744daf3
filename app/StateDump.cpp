/*
 * Writes the engine's current objects and stored preferences as JSON. Objects form one flat list
 * in tree order, and ordered_json keeps fields as they were inserted.
 */
#include "app/StateDump.h"

#include <charconv>
#include <variant>

#include "app/ObjectLabel.h"
#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"

namespace zelvorn_app {

namespace {

// Floats as their shortest round-trip text: the dump must not depend on printf settings.
std::string FloatText(float value) {
  // Shortest float text such as "-1.17549435e-38" takes about 15 characters, so 32 are enough and
  // `ec` needs no check.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

void DumpTree(const engine::SceneObject& object, nlohmann::ordered_json& out) {
  const engine::Vec3 p = object.GetTransform().Position();
  nlohmann::ordered_json entry;
  entry["path"] = object.Path();
  entry["active"] = object.ActiveSelf();
  entry["position"] = {FloatText(p.x), FloatText(p.y), FloatText(p.z)};
  if (auto label = LabelText(object)) entry["label"] = *label;
  // The parent goes in before its children; nesting shows only in the paths.
  out.push_back(std::move(entry));
  for (const auto& child : object.Children()) DumpTree(*child, out);
}

}  // namespace

nlohmann::ordered_json DumpObjects(const engine::Engine& engine) {
  // An explicit array makes an engine without objects dump as [] instead of null.
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  for (const auto& root : engine.Roots()) DumpTree(*root, objects);
  return objects;
}

nlohmann::ordered_json DumpPreferences(engine::Engine& engine) {
  nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
  for (const auto& [key, value] : engine.StoredPreferences().All()) {
    // The type tag keeps equal-looking values apart: {"int": 1}, {"float": "1"} and {"string":
    // "1"}.
    if (const auto* i = std::get_if<int32_t>(&value))
      prefs[key] = {{"int", *i}};
    else if (const auto* f = std::get_if<float>(&value))
      prefs[key] = {{"float", FloatText(*f)}};
    else if (const auto* s = std::get_if<std::string>(&value))
      prefs[key] = {{"string", *s}};
  }
  return prefs;
}

}  // namespace zelvorn_app
