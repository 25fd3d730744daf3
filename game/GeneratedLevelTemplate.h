#pragma once
// A generated level as a level template: the kit's document (every piece a generated level may
// use, on every cell of its grid) cut down to the pieces of one level, with its modes set.
// `zelvorn generate` writes it; the level system builds it past the last hand-made level.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/GeneratedLevel.h"

namespace Zelvorn {

// A kit that lacks a piece the cutting needs; the message names the piece.
class KitRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The kit file's document. Throws KitRefused, naming the file.
nlohmann::json ReadKit(const std::filesystem::path& file);

// The grid the kit's kill zones cover, and the start cube's cell. Throws KitRefused.
GeneratedGrid GridOfKit(const nlohmann::json& kit);

// Throws KitRefused.
nlohmann::json GeneratedLevelTemplate(const nlohmann::json& kit, const GeneratedLevel& level);

}  // namespace Zelvorn
