/*
 * Gives each argument kind a phrase with its article, ready to be put into a message.
 */
#include "engine/core/Argument.h"

namespace engine {

const char* ArgumentKindName(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None:
      return "no argument";
    case ArgumentKind::Bool:
      return "a bool";
    case ArgumentKind::Int:
      return "an integer";
    case ArgumentKind::Float:
      return "a number";
    case ArgumentKind::Text:
      return "a text";
  }
  // Reached only when the value matches no enumerator.
  return "?";
}

}  // namespace engine
