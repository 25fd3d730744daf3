/*
 * Checks which folder ResolveDataFolder picks from a flag and a set of environment variables, and
 * what it hands back when that folder cannot be used. Each case builds a new TempFolder, then a
 * FakeEnvironment whose values point into it, and passes that environment's Lookup() to the call.
 * The expected path is therefore always worked out against the same temp folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// Stands in for the process environment; "@" in a value stands for the test's temp folder.
class FakeEnvironment {
 public:
  // The map is taken by value so the marker can be replaced in the copy. Only the first "@" is
  // replaced, and a value without one, such as "relative/xdg", stays relative.
  FakeEnvironment(std::map<std::string, std::string> values, const std::filesystem::path& base) {
    for (auto& [name, value] : values) {
      if (const auto at = value.find('@'); at != std::string::npos) {
        value.replace(at, 1, base.string());
      }
      values_.emplace(name, value);
    }
  }
  // The lambda holds this, and the pointers it returns point into values_, so the FakeEnvironment
  // must outlive both. An unset name gives nullptr while a name set to "" gives an empty string,
  // which keeps the two cases apart.
  EnvironmentLookup Lookup() const {
    return [this](const char* name) -> const char* {
      const auto found = values_.find(name);
      return found == values_.end() ? nullptr : found->second.c_str();
    };
  }

 private:
  std::map<std::string, std::string> values_;
};

const DataFolderNames kNames{"ZELVORN_DATA_DIR", "zelvorn"};

TEST(DataFolderTest, ChoosesTheFirstSourceThatIsSet) {
  struct Case {
    const char* name;
    std::optional<std::string> flag;
    std::map<std::string, std::string> environment;
    std::string expected;  // relative to the temp folder
  };
  const std::map<std::string, std::string> everything = {
      {"ZELVORN_DATA_DIR", "@/from-env"}, {"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}};
  const std::vector<Case> cases = {
      {"flag wins", "from-flag", everything, "from-flag"},
      {"empty flag counts as none", "", everything, "from-env"},
      {"zelvorn variable", std::nullopt, everything, "from-env"},
      {"xdg data home", std::nullopt, {{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}}, "xdg/zelvorn"},
      {"empty variables count as unset",
       std::nullopt,
       {{"ZELVORN_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "@/home"}},
       "home/.local/share/zelvorn"},
      {"relative xdg data home is ignored",
       std::nullopt,
       {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "@/home"}},
       "home/.local/share/zelvorn"},
      {"home only", std::nullopt, {{"HOME", "@/home"}}, "home/.local/share/zelvorn"},
  };
  for (const Case& c : cases) {
    test::TempFolder temp;
    const FakeEnvironment environment(c.environment, temp.Path());
    std::optional<std::filesystem::path> flag;
    if (c.flag) {
      // An empty flag is passed as an empty path rather than as nullopt, so the call sees a flag
      // that was given but holds nothing.
      flag = c.flag->empty() ? std::filesystem::path() : temp / *c.flag;
    }

    const ResolvedDataFolder folder = ResolveDataFolder(flag, kNames, environment.Lookup());

    EXPECT_EQ(folder.path, temp / c.expected) << c.name;
    EXPECT_EQ(folder.error, "") << c.name;
    // The temp folder starts empty, so the folder can be there only because resolving created it.
    EXPECT_TRUE(std::filesystem::is_directory(folder.path)) << c.name;
  }
}

TEST(DataFolderTest, AFileInThePlaceOfTheFolderOrAboveItIsNamedAndTheFolderStillReturned) {
  // The first value puts the file where the folder should be, the second makes the file its
  // parent.
  for (const char* data : {"@/plain-file", "@/plain-file/data"}) {
    test::TempFolder temp;
    std::ofstream(temp / "plain-file") << "not a folder";
    const FakeEnvironment environment({{"ZELVORN_DATA_DIR", data}}, temp.Path());
    LogCapture log;

    const ResolvedDataFolder folder = ResolveDataFolder(std::nullopt, kNames, environment.Lookup());

    // Adding 2 skips "@/". With the slash left in, the right side would be an absolute path and
    // operator/ would drop the temp folder.
    EXPECT_EQ(folder.path, temp / (data + 2)) << data;
    EXPECT_NE(folder.error.find("cannot use the data folder " + folder.path.string() + ": "), std::string::npos)
        << folder.error;
    EXPECT_TRUE(log.Lines().empty()) << "the caller decides what to say";
  }
}

}  // namespace
}  // namespace engine
