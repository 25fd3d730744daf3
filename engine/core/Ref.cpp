/*
 * Ends the process when an empty Ref is dereferenced, first writing the caller's signature to
 * stderr.
 */
#include "engine/core/Ref.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

void EmptyRefDereferenced(const char* signature) {
  std::fprintf(stderr, "fatal: dereferenced an empty reference (never set, or its target was destroyed) in %s\n",
               signature);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine::detail
