#include "app/window/QuietAlsa.h"

// The browser has no ALSA, and SDL's audio there says nothing of its own.
#if __has_include(<alsa/asoundlib.h>)
#include <alsa/asoundlib.h>

namespace zelvorn_window {

namespace {

void Ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsa() { snd_lib_error_set_handler(&Ignore); }

}  // namespace zelvorn_window
#else
namespace zelvorn_window {

void QuietAlsa() {}

}  // namespace zelvorn_window
#endif
