#pragma once

#include <string>
#include <string_view>

namespace engine {

// One stored-preference change that reached the disk, in the text the headless trace records.
struct PreferenceWrite {
  std::string key;
  std::string_view kind;  // "int", "float", "string" or "delete"; points to a static literal
  // Ints in decimal, floats in their shortest round-trip digits, strings as is; empty for "delete".
  std::string value;
  bool operator==(const PreferenceWrite&) const = default;
};

}  // namespace engine
