/*
 * Reports an overlap only when it begins, by subtracting the last step's sorted pairs from this
 * step's.
 */
#include "engine/physics/OverlapTracker.h"

#include <algorithm>
#include <iterator>

namespace engine {

std::vector<ColliderPair> OverlapTracker::TakeNew(std::vector<ColliderPair>& current) {
  std::sort(current.begin(), current.end());
  current.erase(std::unique(current.begin(), current.end()), current.end());
  std::vector<ColliderPair> fresh;
  // With (1,2) kept from before and (1,2), (1,5) current, only (1,5) is fresh.
  std::set_difference(current.begin(), current.end(), previous_.begin(), previous_.end(), std::back_inserter(fresh));
  previous_.swap(current);
  current.clear();
  return fresh;
}

void OverlapTracker::Forget(uint64_t serial) {
  // Erasing keeps the remaining pairs sorted, as set_difference needs.
  std::erase_if(previous_,
                [serial](const ColliderPair& pair) { return pair.first == serial || pair.second == serial; });
}

}  // namespace engine
