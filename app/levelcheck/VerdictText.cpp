/*
 * Prints either the refusal or the path's length, followed by whichever spare amounts the search
 * filled in.
 */
#include "app/levelcheck/VerdictText.h"

#include <sstream>

namespace levelcheck {

std::string VerdictText(const PathSearch& search) {
  // Tested first because a search refused over blocks or time still holds its path.
  if (!search.Winnable()) return "cannot be won: " + search.refusal;
  std::ostringstream out;
  out << "winnable in " << search.path.size() << " pastes";
  if (search.blocksToSpare) out << ", " << *search.blocksToSpare << " blocks to spare";
  if (search.secondsToSpare) out << ", " << *search.secondsToSpare << " s of countdown to spare";
  return out.str();
}

}  // namespace levelcheck
