#pragma once
// The optional argument of an operation called by name (scene hooks, deferred calls, UI clicks).
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using Argument = std::variant<std::monostate, bool, int32_t, float, std::string>;

enum class ArgumentKind { None, Bool, Int, Float, Text };

inline ArgumentKind KindOf(const Argument& argument) { return static_cast<ArgumentKind>(argument.index()); }

const char* ArgumentKindName(ArgumentKind kind);

}  // namespace engine
