// The headless runner's input script: refused with a ScriptError naming the line, or events in
// time order (all in seconds, or all as frames), with a frame time in the sane range if it sets one.
#include <cmath>

#include "app/InputScript.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const zelvorn_app::InputScript script =
        zelvorn_app::ParseInputScript(std::string(zelvorn_fuzz::AsText(data, size)), "script.txt");
    zelvorn_fuzz::Expect(!script.frameTime || (*script.frameTime >= zelvorn_app::kShortestFrameTime &&
                                               *script.frameTime <= zelvorn_app::kLongestFrameTime),
                         "a frame time is within the sane range");
    double previousTime = 0.0;
    int64_t previousFrame = 1;
    for (const zelvorn_app::ScriptEvent& event : script.events) {
      if (event.frame) {
        zelvorn_fuzz::Expect(*event.frame >= previousFrame, "frames come in order");
        previousFrame = *event.frame;
      } else {
        zelvorn_fuzz::Expect(std::isfinite(event.time) && event.time >= previousTime, "events come in time order");
        previousTime = event.time;
      }
      zelvorn_fuzz::Expect(event.frame.has_value() == script.events.front().frame.has_value(),
                           "a script keeps to seconds or to frames");
    }
  } catch (const zelvorn_app::ScriptError& error) {
    zelvorn_fuzz::Expect(std::string_view(error.what()).starts_with("script.txt:"), "a refusal names the line");
  }
  return 0;
}
