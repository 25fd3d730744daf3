#pragma once
// Keeps the ALSA library's own error lines ("ALSA lib confmisc.c:855:(parse_card) cannot find
// card '0'", eight of them on a machine without sound) off stderr. SDL loads the same library
// and reports the failure that matters through its own error text.
namespace zelvorn_window {

void QuietAlsa();

}  // namespace zelvorn_window
