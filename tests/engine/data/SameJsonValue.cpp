/*
 * Walks two JSON trees side by side, recursing through arrays and objects and comparing floats by
 * their bits.
 */
#include "tests/engine/data/SameJsonValue.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine::test {

bool SameJsonValue(const nlohmann::json& a, const nlohmann::json& b) {
  using Kind = nlohmann::json::value_t;
  // The equal sizes checked here let the array and object walks below watch only a's end.
  if (a.type() != b.type() || a.size() != b.size()) return false;
  switch (a.type()) {
    case Kind::array:
      return std::equal(a.begin(), a.end(), b.begin(), SameJsonValue);
    case Kind::object:
      for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i.key() != j.key() || !SameJsonValue(*i, *j)) return false;
      return true;
    case Kind::number_float:
      return std::bit_cast<uint64_t>(a.get<double>()) == std::bit_cast<uint64_t>(b.get<double>());
    default:
      return a == b;
  }
}

}  // namespace engine::test
