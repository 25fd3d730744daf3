#pragma once
// Whether two JSON values are the same down to every item and of the same kind. The plain
// comparison takes 1 for 1.0 and 0.0 for -0.0, which fields and number handling can tell apart.
#include <nlohmann/json.hpp>

namespace engine::test {

bool SameJsonValue(const nlohmann::json& a, const nlohmann::json& b);

}  // namespace engine::test
