// The headless runner's input script: refused with a ScriptError naming the line, or events in
// time order.
#include <cmath>

#include "app/InputScript.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    double previous = 0.0;
    for (const zelvorn_app::ScriptEvent& event :
         zelvorn_app::ParseInputScript(std::string(zelvorn_fuzz::AsText(data, size)), "script.txt")) {
      zelvorn_fuzz::Expect(std::isfinite(event.time) && event.time >= previous, "events come in time order");
      previous = event.time;
    }
  } catch (const zelvorn_app::ScriptError& error) {
    zelvorn_fuzz::Expect(std::string_view(error.what()).starts_with("script.txt:"), "a refusal names the line");
  }
  return 0;
}
