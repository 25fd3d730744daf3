/*
 * Writes each message to stderr as one line, its severity before the text.
 */
#include "app/window/WindowLog.h"

#include <iostream>

namespace zelvorn_window {

void WindowInfo(std::string_view text) { std::cerr << "info: " << text << '\n'; }

void WindowWarning(std::string_view text) { std::cerr << "warning: " << text << '\n'; }

}  // namespace zelvorn_window
