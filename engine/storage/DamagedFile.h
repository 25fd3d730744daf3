#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Moves a damaged file out of the way, to "<file>.damaged-N" with the smallest N >= 1 not
// yet taken, so an earlier damaged file is never overwritten. Returns the new path, or
// nullopt with the reason in error.
std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file, std::string& error);

}  // namespace engine
