// `make install PREFIX=...`: the installed program runs from anywhere on the files installed
// beside it, keeps the player's data elsewhere, and knows nothing of the checkout it came from.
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

class Install : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix = new engine::test::TempFolder();
    installed = System(std::string(CMAKE_COMMAND) + " --install " + ZELVORN_BINARY_DIR + " --prefix " +
                       prefix->Path().string() + " >" + (*prefix / "install.log").string() + " 2>&1") == 0;
  }
  static void TearDownTestSuite() { delete prefix; }
  void SetUp() override { ASSERT_TRUE(installed) << ReadFile(*prefix / "install.log"); }

  // `zelvorn <arguments>` as installed, from the root folder, with a home of its own so that the
  // default data folder is the test's; the exit code, and the output in Output().
  // With `inTerminal`, it runs on a pseudo-terminal of its own.
  int Zelvorn(const std::string& arguments, bool inTerminal = false) const {
    const std::string command = (*prefix / "bin/zelvorn").string() + " " + arguments;
    return System("cd / && env -u ZELVORN_DATA_DIR -u XDG_DATA_HOME HOME=" + (*prefix / "home").string() +
                  " TERM=xterm-256color " + (inTerminal ? "script -qec '" + command + "' /dev/null" : command) + " >" +
                  (*prefix / "out").string() + " 2>&1 </dev/null");
  }
  std::string Output() const { return ReadFile(*prefix / "out"); }
  fs::path DataFolder() const { return *prefix / "home/.local/share/zelvorn"; }

  static inline engine::test::TempFolder* prefix = nullptr;
  static inline bool installed = false;
};

TEST_F(Install, EverySubcommandRunsOnTheInstalledFiles) {
  const fs::path assets = *prefix / "authoring";
  fs::create_directories(assets / "templates");
  struct Case {
    std::string arguments;
    int exitCode;
    std::string output;
    bool inTerminal = false;
  };
  const Case cases[] = {
      {"", 2, "Subcommands:"},
      {"--version", 0, "zelvorn " ZELVORN_VERSION},
      {"run --frames 2", 0, "level 1, 2 frames"},
      // A build index past the installed build list names the installed list.
      {"run --scene 1 --frames 2", 2,
       "no scene with build index 1 in " + (*prefix / "share/games/zelvorn/assets/build.json").string()},
      {"check templates/levels/level-1.json", 0, "level-1.json: winnable"},
      {"combine-meshes " ZELVORN_SOURCE_DIR "/tests/app/fixtures/walls.json Level/Walls -o " +
           (assets / "templates/walls.json").string() + " --assets " + assets.string(),
       0, "template written to"},
      {"play --terminal --frames 3", 0, "Level 1", true},
      {"reset --yes", 0, "Cleared "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Zelvorn(c.arguments, c.inTerminal), c.exitCode) << c.arguments << ": " << Output();
    EXPECT_NE(Output().find(c.output), std::string::npos) << c.arguments << ": " << Output();
  }
}

TEST_F(Install, TheInstallWritesNothingToTheDataFolderAndAResetLeavesTheGame) {
  EXPECT_FALSE(fs::exists(DataFolder() / "assets"));
  ASSERT_EQ(Zelvorn("run --frames 2"), 0) << Output();
  std::ofstream(DataFolder() / "remote_config.json") << R"({"start_banner": 0})";
  ASSERT_EQ(Zelvorn("reset"), 2) << "without --yes nor a terminal to ask on: " << Output();
  EXPECT_TRUE(fs::exists(DataFolder() / "prefs.sqlite3"));

  ASSERT_EQ(Zelvorn("reset --yes"), 0) << Output();
  EXPECT_NE(Output().find("prefs.sqlite3"), std::string::npos) << Output();
  EXPECT_FALSE(fs::exists(DataFolder() / "prefs.sqlite3"));
  EXPECT_TRUE(fs::exists(DataFolder() / "remote_config.json")) << "the player's own file stays";
  EXPECT_TRUE(fs::is_directory(*prefix / "share/games/zelvorn/assets"));
  EXPECT_EQ(Zelvorn("run --frames 2"), 0) << Output();
}

TEST_F(Install, TheProgramHoldsNoPathIntoTheCheckout) {
  // Debug information names the sources; what the program reads at run time must not be there.
  const std::string program = ReadFile(*prefix / "bin/zelvorn");
  ASSERT_FALSE(program.empty());
  for (const char* folder : {"/assets", "/config"})
    EXPECT_EQ(program.find(ZELVORN_SOURCE_DIR + std::string(folder)), std::string::npos) << folder;
}

TEST_F(Install, WithoutItsFilesTheProgramSaysWhatIsMissing) {
  const engine::test::TempFolder alone;
  fs::create_directories(alone / "bin");
  fs::copy_file(*prefix / "bin/zelvorn", alone / "bin/zelvorn");
  const int code = System("cd / && " + (alone / "bin/zelvorn").string() + " run --frames 1 --data-dir " +
                          (alone / "data").string() + " >" + (alone / "out").string() + " 2>&1");
  EXPECT_EQ(code, 2);
  EXPECT_NE(ReadFile(alone / "out")
                .find("cannot find the game's files: no share/games/zelvorn/assets in " + (alone / "bin").string()),
            std::string::npos)
      << ReadFile(alone / "out");
}

}  // namespace
