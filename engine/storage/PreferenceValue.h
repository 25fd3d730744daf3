#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

// A stored value of a type we never write (a blob, an int beyond 32 bits, found in a file
// edited by hand): its key exists, but every typed read gives the default.
struct ForeignPreference {
  bool operator==(const ForeignPreference&) const = default;
};

using PreferenceValue = std::variant<ForeignPreference, std::int32_t, float, std::string>;

// Every stored value by key, ordered by key.
using PreferenceRows = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace engine
