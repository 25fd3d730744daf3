// `make install PREFIX=...`: the installed program runs from anywhere on the files installed
// beside it.
#include <gtest/gtest.h>

#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app_test::ReadFile;

int System(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Install, TheInstalledProgramPlaysOnTheAssetsInstalledBesideIt) {
  const engine::test::TempFolder prefix;
  ASSERT_EQ(System(std::string(CMAKE_COMMAND) + " --install " + ZELVORN_BINARY_DIR + " --prefix " +
                   prefix.Path().string() + " >" + (prefix / "install.log").string() + " 2>&1"),
            0)
      << ReadFile(prefix / "install.log");
  const std::string program = "cd / && " + (prefix / "bin/zelvorn").string();
  const std::string data = " --data-dir " + (prefix / "data").string();
  EXPECT_EQ(System(program + " run --frames 2 --quiet" + data + " >" + (prefix / "out").string() + " 2>&1"), 0)
      << ReadFile(prefix / "out");
  // A build index past the installed build list names the installed list, not the source tree's.
  EXPECT_EQ(System(program + " run --scene 1" + data + " >" + (prefix / "out").string() + " 2>&1"), 2);
  EXPECT_NE(ReadFile(prefix / "out")
                .find("no scene with build index 1 in " + (prefix / "share/zelvorn/assets/build.json").string()),
            std::string::npos)
      << ReadFile(prefix / "out");
}

}  // namespace
