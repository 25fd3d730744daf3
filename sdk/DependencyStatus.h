#pragma once
// The outcome of the app-services dependency check.
#include <string_view>

namespace sdk {

enum class DependencyStatus { Available, Missing, UpdateRequired, Disabled, Invalid };

// "available", "missing", "update_required", "disabled" or "invalid": the settings' word and
// the name the game logs.
std::string_view DependencyStatusName(DependencyStatus status);

}  // namespace sdk
