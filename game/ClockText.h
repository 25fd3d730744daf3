#pragma once
// "MM:SS" of a countdown that shows the second under way: the time left plus one second, in
// minutes and seconds, each at least two digits ("{0:00}:{1:00}"). 90 s shows "01:31".
#include <string>

namespace Zelvorn {

std::string ClockText(float secondsLeft);

}  // namespace Zelvorn
