#pragma once
// Messages of the window itself (no audio device, a missing font or sprite). They go to stderr
// only and never through the engine's log, whose lines reach the run trace: a scripted window
// session must write the same trace as `zelvorn run`.
#include <string_view>

namespace zelvorn_window {

void WindowInfo(std::string_view text);     // "info: <text>"
void WindowWarning(std::string_view text);  // "warning: <text>"

}  // namespace zelvorn_window
