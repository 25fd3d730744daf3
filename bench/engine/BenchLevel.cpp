/*
 * Builds the JSON of a root with a flat list of children whose place, look and field values follow
 * from their index alone, so equal counts give equal trees.
 */
#include "bench/engine/BenchLevel.h"

#include <string>

namespace bench {

namespace {

constexpr int kRowLength = 25;

// Index 27 lands at x 2, y 2 with rotation 189: a translucent cube with speed 45.
nlohmann::json Piece(int index) {
  using nlohmann::json;
  return {
      {"name", "Piece " + std::to_string(index)},
      {"layer", 8},
      {"transform",
       {{"position", {index % kRowLength, 1 + index / kRowLength, 0}}, {"rotation", {0, (index * 7) % 360, 0}}}},
      {"components",
       json::array({
           {{"type", "MeshFilter"}, {"fields", {{"mesh", index % 5 == 0 ? "sphere" : "cube"}}}},
           {{"type", "MeshRenderer"}, {"fields", {{"color", {0.2, 0.6, 1.0, 1.0}}, {"translucent", index % 3 == 0}}}},
           {{"type", "Spinner"}, {"fields", {{"speed", 15.0 * (index % 4)}, {"axis", {0, 1, 0}}}}},
           {{"type", "Marker"}, {"fields", {{"label", "cell"}, {"index", index}, {"anchor", {{"ref", "Level"}}}}}},
       })},
  };
}

}  // namespace

nlohmann::json LevelObject(int objectCount) {
  nlohmann::json children = nlohmann::json::array();
  // The root takes one of the count, so 500 gives 499 pieces and 1 gives none.
  for (int i = 0; i + 1 < objectCount; ++i) children.push_back(Piece(i));
  return {{"name", "Level"}, {"children", std::move(children)}};
}

}  // namespace bench
