/*
 * Installs a process-wide ALSA error handler that takes each message and drops it.
 */
#include "app/window/QuietAlsa.h"

#include <alsa/asoundlib.h>

namespace zelvorn_window {

namespace {

void Ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsa() { snd_lib_error_set_handler(&Ignore); }

}  // namespace zelvorn_window
