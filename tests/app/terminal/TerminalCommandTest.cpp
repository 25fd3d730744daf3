// `zelvorn play --terminal` as a process, where it cannot take a terminal: one line, a clear code.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/PlayOptions.h"
#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

// Runs the play command twice in ways it must turn down, once with no terminal as input and once
// with an option that needs the window, and checks the exit code and the single line printed.
TEST(TerminalCommand, WithoutATerminalOrWithAWindowOnlyOptionItSaysSoInOneLine) {
  const engine::test::TempFolder temp;
  const struct {
    const char* arguments;
    int code;
    const char* says;
  } cases[] = {
      {"play --terminal </dev/null", zelvorn_app::kExitNoWindow, "zelvorn run"},
      {"play --terminal --frames 1 --screenshot shot.png", 2, "--screenshot needs the window"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    // A shell accepts further arguments after a redirection, so the data folder can be appended to
    // the first case too.
    const std::string arguments = std::string(c.arguments) + " --data-dir " + temp.Path().string();
    EXPECT_EQ(app_test::RunZelvorn(arguments, temp / "out"), c.code);
    const std::string output = app_test::ReadFile(temp / "out");
    // Exactly one newline is allowed, so both silence and a message over several lines fail.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
  }
  EXPECT_FALSE(std::filesystem::exists(temp / "shot.png"));
}

}  // namespace
