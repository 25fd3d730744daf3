/*
 * Maps each dependency status to its fixed lower-case word.
 */
#include "sdk/DependencyStatus.h"

namespace sdk {

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "available";
    case DependencyStatus::Missing:
      return "missing";
    case DependencyStatus::UpdateRequired:
      return "update_required";
    case DependencyStatus::Disabled:
      return "disabled";
    // Leaves the switch, so a number outside the enumerators also ends up as "invalid".
    case DependencyStatus::Invalid:
      break;
  }
  return "invalid";
}

}  // namespace sdk
