// `zelvorn run` with remote values over HTTP: the answer lands on the same frame whatever the
// network's speed, so the trace bytes do not depend on it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/sdk/ScriptedServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using app_test::ReadFile;
using app_test::RunZelvorn;

// Runs the executable twice against a scripted server, once answering at once and once delaying
// its first reply by 400 ms, and compares the traces byte for byte. Each pass points the source
// tree's settings at its own server and gets file names and a data folder of its own, so nothing
// stored by the first run reaches the second.
TEST(NetworkRunTest, AFastAndASlowServerGiveTheSameTraceBytes) {
  engine::test::TempFolder temp;
  const std::string values = R"({"start_banner": 3, "sec_next_inter": 75})";
  auto traceWith = [&](const std::string& name, std::chrono::milliseconds delay) {
    sdk_test::ScriptedServer server({.reply = sdk_test::OkReply(values), .firstDelay = delay});
    auto settings = nlohmann::json::parse(ReadFile(fs::path(ZELVORN_SOURCE_DIR) / "config/settings.json"));
    settings["appServices"]["remoteConfig"]["source"] = "url";
    settings["appServices"]["remoteConfig"]["url"] = server.Url("/values");
    const fs::path settingsFile = temp.Path() / (name + "-settings.json");
    // The unnamed stream closes at the end of this statement, so the settings are on disk before
    // the process starts.
    std::ofstream(settingsFile) << settings.dump();
    const fs::path trace = temp.Path() / (name + ".jsonl");
    EXPECT_EQ(RunZelvorn("run --frames 30 --settings " + settingsFile.string() + " --data-dir " +
                             (temp.Path() / name).string() + " --trace " + trace.string(),
                         temp.Path() / (name + ".out")),
              0)
        << ReadFile(temp.Path() / (name + ".out"));
    return ReadFile(trace);
  };
  const std::string fast = traceWith("fast", 0ms);
  // Equality alone would also hold if neither run received the values, so the fast trace must show
  // that they arrived.
  EXPECT_NE(fast.find("Remote data loaded and ready for use."), std::string::npos) << fast;
  EXPECT_EQ(fast, traceWith("slow", 400ms));
}

}  // namespace
