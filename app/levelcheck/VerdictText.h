#pragma once
// The one line an author reads about a level: how short its winning path is and what it leaves
// to spare, or why it cannot be won. `zelvorn check` and the editor print the same words.
#include <string>

#include "app/levelcheck/WinningPath.h"

namespace levelcheck {

std::string VerdictText(const PathSearch& search);

}  // namespace levelcheck
