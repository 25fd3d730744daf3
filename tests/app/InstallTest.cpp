// `make install PREFIX=...`: the installed program runs from anywhere on the files installed
// beside it, keeps the player's data elsewhere, and needs nothing of the checkout it came from:
// every subcommand also runs with the checkout hidden under an empty folder, as if moved away.
#include <gtest/gtest.h>

#include <fstream>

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
    // An empty folder mounted over the checkout in a mount namespace of the program's own: where
    // the kernel allows that without privileges, nothing of the checkout can be read.
    std::ofstream(*prefix / "hide-checkout")
        << "mount -t tmpfs none '" ZELVORN_SOURCE_DIR "' || exit 99\nexec \"$@\"\n";
    canHide = System("unshare -rm sh " + (*prefix / "hide-checkout").string() +
                     " test ! -e '" ZELVORN_SOURCE_DIR "/CMakeLists.txt' 2>/dev/null") == 0;
  }
  static void TearDownTestSuite() { delete prefix; }
  void SetUp() override { ASSERT_TRUE(installed) << ReadFile(*prefix / "install.log"); }

  // `zelvorn <arguments>` as installed, from the root folder, with a home of its own so that the
  // default data folder is the test's; the exit code, and the output in Output().
  // With `inTerminal`, it runs on a pseudo-terminal of its own; with `hidden`, without the checkout.
  int Zelvorn(const std::string& arguments, bool inTerminal = false, bool hidden = false) const {
    const std::string command = (*prefix / "bin/zelvorn").string() + " " + arguments;
    return System("cd / && " + (hidden ? "unshare -rm sh " + (*prefix / "hide-checkout").string() + " " : "") +
                  "env -u ZELVORN_DATA_DIR -u XDG_DATA_HOME HOME=" + (*prefix / "home").string() +
                  " TERM=xterm-256color " + (inTerminal ? "script -qec '" + command + "' /dev/null" : command) + " >" +
                  (*prefix / "out").string() + " 2>&1 </dev/null");
  }
  std::string Output() const { return ReadFile(*prefix / "out"); }
  fs::path DataFolder() const { return *prefix / "home/.local/share/zelvorn"; }

  // Runs every subcommand, each as a player or a level author would.
  void RunEverySubcommand(bool hidden) const {
    const fs::path assets = *prefix / "authoring";
    fs::create_directories(assets / "templates");
    fs::copy_file(ZELVORN_SOURCE_DIR "/tests/app/fixtures/walls.json", *prefix / "walls.json",
                  fs::copy_options::overwrite_existing);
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
        {"combine-meshes " + (*prefix / "walls.json").string() + " Level/Walls -o " +
             (assets / "templates/walls.json").string() + " --assets " + assets.string(),
         0, "template written to"},
        {"play --terminal --frames 3", 0, "Level 1", true},
        {"reset --yes", 0, "Cleared "},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(Zelvorn(c.arguments, c.inTerminal, hidden), c.exitCode) << c.arguments << ": " << Output();
      EXPECT_NE(Output().find(c.output), std::string::npos) << c.arguments << ": " << Output();
    }
  }

  static inline engine::test::TempFolder* prefix = nullptr;
  static inline bool installed = false;
  static inline bool canHide = false;
};

TEST_F(Install, EverySubcommandRunsOnTheInstalledFiles) { RunEverySubcommand(false); }

TEST_F(Install, EverySubcommandRunsWithTheCheckoutHidden) {
  if (!canHide) GTEST_SKIP() << "this kernel gives no mount namespace without privileges (unshare -rm)";
  RunEverySubcommand(true);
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
