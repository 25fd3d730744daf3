// `zelvorn run` as a process: arguments, scripts, traces and their determinism.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>
#include <vector>

#include "app/Base64.h"
#include "app/GameSession.h"
#include "app/InputScript.h"
#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app_test::ReadFile;
using app_test::RunZelvorn;

// Starts the built program in a fresh temporary folder for each fixture test and judges it by its
// exit code, its captured console text and the trace or dump it leaves. Scripts, settings and
// assets are written first, because the program reads them when it starts. A data folder carries
// state from one run to the next, so tests that compare runs give each its own, and the level test
// reuses one on purpose. The remaining tests call the frame count, the script parser and the
// base64 functions directly.
class HeadlessRunner : public ::testing::Test {
 protected:
  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before the program starts. It creates no folders: for a nested name the caller makes them
  // first.
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
  engine::test::TempFolder temp;
  // Declared after `temp`, which it is initialised from and whose folder it names.
  const fs::path dir = temp.Path();
};

TEST_F(HeadlessRunner, SameArgumentsGiveTheSameTraceBytes) {
  // The latest event comes at 0.6 s and 60 frames last one second, so every input takes effect
  // within the run.
  const fs::path script =
      Write("inputs.txt", "# a few inputs\n0.1 tap\n0.2 key right\n0.5 focus lost\n0.6 focus gained\n");
  // All that may influence the run is shared here. The data folders differ, since the second run
  // would otherwise start from what the first one stored.
  const std::string common = "run --seed 7 --frames 60 --script " + script.string();
  ASSERT_EQ(RunZelvorn(common + " --data-dir " + (dir / "a").string() + " --trace " + (dir / "a.jsonl").string(),
                       dir / "out-a"),
            0)
      << ReadFile(dir / "out-a");
  ASSERT_EQ(RunZelvorn(common + " --data-dir " + (dir / "b").string() + " --trace " + (dir / "b.jsonl").string(),
                       dir / "out-b"),
            0);
  const std::string a = ReadFile(dir / "a.jsonl");
  EXPECT_FALSE(a.empty());
  // The two runs have different folder names, so equal bytes also mean that no such path gets into
  // the trace.
  EXPECT_EQ(a, ReadFile(dir / "b.jsonl"));
  std::istringstream lines(a);
  std::string line, last;
  while (std::getline(lines, line)) {
    // A broken line makes parse throw, which fails the test.
    const auto event = nlohmann::json::parse(line);  // every line is a JSON object
    ASSERT_TRUE(event.contains("event"));
    last = event["event"];
  }
  EXPECT_EQ(last, "end");
}

TEST_F(HeadlessRunner, TheConsoleHasTheSummaryAloneUnlessVerbose) {
  const std::string run = "run --frames 30 --data-dir " + (dir / "data").string();
  ASSERT_EQ(RunZelvorn(run, dir / "out"), 0);
  // The captured file holds stdout and stderr together, so the exact match also rules out stray
  // log lines on either.
  EXPECT_EQ(ReadFile(dir / "out"),
            "scene 0 (scenes/level.json), level 1, 30 frames, 0 pastes: still in play (the run's time was up)\n");
  ASSERT_EQ(RunZelvorn(run + " --verbose", dir / "out"), 0);
  EXPECT_NE(ReadFile(dir / "out").find("info: "), std::string::npos) << ReadFile(dir / "out");
}

TEST_F(HeadlessRunner, ALevelAuthorStartsAtTheLevelAskedAndTheFolderKeepsIt) {
  const std::string run = "run --frames 2 --data-dir " + (dir / "data").string();
  ASSERT_EQ(RunZelvorn(run + " --level 4", dir / "out"), 0) << ReadFile(dir / "out");
  EXPECT_NE(ReadFile(dir / "out").find(", level 4, "), std::string::npos) << ReadFile(dir / "out");
  // No level is given this time: the 4 can only come from the data folder, which both runs share.
  ASSERT_EQ(RunZelvorn(run, dir / "out"), 0);
  EXPECT_NE(ReadFile(dir / "out").find(", level 4, "), std::string::npos) << ReadFile(dir / "out");
  // Levels count from 1 on the command line, so 0 is refused with the exit code for usage errors.
  EXPECT_EQ(RunZelvorn(run + " --level 0", dir / "out"), 2);
}

TEST_F(HeadlessRunner, MalformedScriptLineIsRefusedWithItsNumber) {
  const fs::path script = Write("bad.txt", "0.1 tap\n\n0.2 jump\n");
  EXPECT_EQ(RunZelvorn("run --frames 1 --script " + script.string() + " --data-dir " + dir.string(), dir / "out"), 2);
  EXPECT_NE(ReadFile(dir / "out").find("bad.txt:3: unknown input \"jump\""), std::string::npos)
      << ReadFile(dir / "out");
}

TEST_F(HeadlessRunner, RefusedSceneExitsNonZeroNamingFileAndPointer) {
  fs::create_directories(dir / "assets/scenes");
  // The `--assets` folder stands in for the project's own, so the schema is brought along for the
  // scene to be checked against.
  fs::copy(fs::path(ZELVORN_SOURCE_DIR) / "assets/schema", dir / "assets/schema");
  // The layer is the one value meant to be refused, and the object is the first in the list, hence
  // the pointer `/objects/0/layer`.
  Write("assets/scenes/bad.json", R"({"type":"scene","name":"Bad","objects":[{"name":"A","layer":40}]})");
  EXPECT_EQ(RunZelvorn("run --frames 1 --assets " + (dir / "assets").string() + " --scene scenes/bad.json --data-dir " +
                           dir.string(),
                       dir / "out"),
            2);
  EXPECT_NE(ReadFile(dir / "out").find("scenes/bad.json: /objects/0/layer"), std::string::npos)
      << ReadFile(dir / "out");
}

TEST_F(HeadlessRunner, ARefusedBuildListIsOneErrorLine) {
  fs::create_directories(dir / "assets");
  // The text ends inside the array, so it fails as JSON before any member can be looked at, and
  // the error points at the root.
  Write("assets/build.json", R"({"scenes": [)");
  EXPECT_EQ(
      RunZelvorn("run --frames 1 --assets " + (dir / "assets").string() + " --data-dir " + dir.string(), dir / "out"),
      2);
  const std::string out = ReadFile(dir / "out");
  EXPECT_NE(out.find("build.json: /: not valid JSON"), std::string::npos) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

TEST_F(HeadlessRunner, SettingOfTheWrongFormIsRefusedByName) {
  // Starts from the project's working settings and spoils one value, so the refusal can have no
  // other cause.
  auto settings = nlohmann::json::parse(ReadFile(fs::path(ZELVORN_SOURCE_DIR) / "config/settings.json"));
  settings["ads"]["bannerUnitId"] = "0123456789ABCDEF";  // upper case is not the identifiers' form
  const fs::path file = Write("settings.json", settings.dump());
  EXPECT_EQ(RunZelvorn("run --frames 1 --settings " + file.string() + " --data-dir " + dir.string(), dir / "out"), 2);
  const std::string out = ReadFile(dir / "out");
  EXPECT_NE(out.find("ads.bannerUnitId"), std::string::npos) << out;
  EXPECT_EQ(out.find(settings["analytics"]["apiKey"].get<std::string>()), std::string::npos) << "the key stays secret";
}

TEST_F(HeadlessRunner, DumpHoldsObjectsAndPreferences) {
  ASSERT_EQ(
      RunZelvorn("run --frames 2 --data-dir " + dir.string() + " --dump " + (dir / "dump.json").string(), dir / "out"),
      0);
  const auto dump = nlohmann::json::parse(ReadFile(dir / "dump.json"));
  ASSERT_TRUE(dump["objects"].is_array());
  const auto label = std::find_if(dump["objects"].begin(), dump["objects"].end(),
                                  [](const auto& o) { return o["path"] == "/Canvas/Level Label"; });
  // An assertion, not an expectation, because the lines below dereference the iterator.
  ASSERT_NE(label, dump["objects"].end());
  EXPECT_EQ((*label)["label"], "Level 1");
  EXPECT_EQ((*label)["active"], true);
  // The stored index counts from 0 while the label counts from 1, so "Level 1" above and 0 here
  // agree.
  EXPECT_EQ(dump["preferences"]["Levels_Levels_System"]["int"], 0) << "the level system stores its index at quit";
}

TEST_F(HeadlessRunner, HelpExplainsEveryFlag) {
  ASSERT_EQ(RunZelvorn("run --help", dir / "out"), 0);
  const std::string help = ReadFile(dir / "out");
  for (const char* flag :
       {"--scene", "--seed", "--dt", "--seconds", "--frames", "--script", "--data-dir", "--trace", "--dump", "--quiet"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

TEST(FramesIn, CountsWholeFramesAndHoldsSpansNoRunReachesAtTheLargest) {
  constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
  const struct {
    double seconds;
    // Part of a frame counts as a whole one: 0.51 s * 60 = 30.6 gives 31. 9e18 would fit an
    // int64_t as seconds, but 60 times as many frames would not, so the result is held at the
    // largest value instead of being cast out of range.
    int64_t frames;
  } cases[] = {{0.0, 0}, {0.5, 30}, {0.51, 31}, {9e18, kNever}, {1e20, kNever}, {1e300, kNever}};
  for (const auto& c : cases) EXPECT_EQ(zelvorn_app::FramesIn(c.seconds, 1.0 / 60.0), c.frames) << c.seconds;
}

// One script text, which may span several lines, and the part of the message that its refusal must
// contain.
struct ScriptCase {
  const char* line;
  const char* error;  // "" when the line is fine
};

TEST(InputScript, LinesAreParsedOrRefused) {
  const ScriptCase cases[] = {
      {"0.5 tap", ""},
      {"1 tap 0.2 0.9", ""},
      {"2 key up", ""},
      {"2 click /Canvas/Restart", ""},
      {"3 focus lost", ""},
      {"4 quit", ""},
      {"tap", "expected a time in seconds first"},
      {"-1 tap", "expected a time in seconds first"},
      {"1 tap 2 0", "a tap takes no point, or x y between 0 and 1"},
      {"1 key", "a key takes one key name"},
      {"1 click Canvas", "a click takes an object path"},
      {"1 focus away", "focus takes lost or gained"},
      {"1 quit now", "quit takes nothing"},
      {"5 ad close", ""},
      {"5 ad watch", ""},
      {"5 ad dismiss\n6 ad click", ""},
      {"5 ad skip", "ad takes close, watch, dismiss or click"},
      {"1 key banana", "unknown key \"banana\" (up, down, left, right, space)"},
      {"1 key space", ""},
      {"@1 tap\n@90 key up", ""},
      {"@0 tap", "expected a frame @1, @2, ... first"},
      {"@9 tap\n@8 tap", "times must not go back"},
      {"1 tap\n@90 tap", "a script gives all its times in seconds or all as @frames"},
      {"seed 7\ndt 0.02", ""},
      {"seed -1", "seed takes a whole number from 0 up"},
      {"seed 1\nseed 2", "the seed is set twice"},
      {"dt 0", "dt takes seconds from 0.0001 to 1"},
      {"dt 1e-300", "dt takes seconds from 0.0001 to 1"},
      {"dt 2", "dt takes seconds from 0.0001 to 1"},
      {"dt nan", "dt takes seconds from 0.0001 to 1"},
      {"dt 0.0001", ""},
      {"file prefs.sqlite3 U1FMaXRl", ""},
      {"file sessions.txt MQo=\nfile install_id.txt", ""},  // an empty file
      {"file", "file takes a plain file name and its content in base64"},
      {"file ../prefs.sqlite3 MQo=", "file takes a plain file name"},
      {"file .. MQo=", "file takes a plain file name"},
      {"file sessions.txt MQo= more", "file takes a plain file name"},
      {"file sessions.txt MQ*=", "the content of sessions.txt is not base64"},
      {"file sessions.txt MQo", "the content of sessions.txt is not base64"},
      {"file a MQo=\nfile a MQo=", "the file a is given twice"},
  };
  for (const ScriptCase& c : cases) {
    // Both ways out are checked: a text that parses must expect no error, and one that throws must
    // expect the error it gave.
    try {
      zelvorn_app::ParseInputScript(c.line, "s.txt");
      EXPECT_STREQ(c.error, "") << c.line;
    } catch (const zelvorn_app::ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.line << " -> " << e.what();
      // Needed beside the search above, because an empty string is found in every message and a
      // wrongly refused good line would pass.
      EXPECT_NE(*c.error, '\0') << c.line << " was refused: " << e.what();
    }
  }
  // The table covers going back in frames, this covers going back in seconds.
  EXPECT_THROW(zelvorn_app::ParseInputScript("2 tap\n1 tap", "s.txt"), zelvorn_app::ScriptError) << "time goes back";
}

TEST(InputScript, ADataFolderFileComesBackByteForByte) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // Lengths 0 and 3 need no padding, 1 and 256 leave one byte over and 2 leaves two.
  for (size_t length : {0u, 1u, 2u, 3u, 256u}) {  // each padding, and every byte value
    const std::string file = bytes.substr(0, length);
    const std::string text = zelvorn_app::EncodeBase64(file);
    EXPECT_EQ(zelvorn_app::DecodeBase64(text), file) << length;
    // For length 0 the content is empty and the line ends after the name, which must still give
    // one entry with no bytes.
    const zelvorn_app::InputScript script = zelvorn_app::ParseInputScript("file x " + text + "\n", "r.txt");
    ASSERT_EQ(script.dataFolder.size(), 1u);
    EXPECT_EQ(script.dataFolder[0].bytes, file) << length;
  }
  // A fixed pair, since a round trip alone would miss a mistake that the encoder and the decoder
  // share.
  EXPECT_EQ(zelvorn_app::EncodeBase64("1\n"), "MQo=");
  // Padding is allowed only at the end, so an equals sign between letters is refused.
  EXPECT_EQ(zelvorn_app::DecodeBase64("M=o="), std::nullopt);
}

TEST(InputScript, ARecordingsSettingsFramesAndPointsComeBackExactly) {
  // The seed is the largest 64-bit unsigned value, which a detour through a signed integer or a
  // double would spoil. The `dt` has enough digits to read back as the very double that 1.0 / 60.0
  // gives, so it can be compared without a tolerance.
  const zelvorn_app::InputScript script = zelvorn_app::ParseInputScript(
      "seed 18446744073709551615\ndt 0.016666666666666666\n@3 tap 0.1 0.7\n@3 key space\n", "r.txt");
  EXPECT_EQ(script.seed, 18446744073709551615ull);
  EXPECT_EQ(script.frameTime, 1.0 / 60.0);
  // The seed and `dt` lines are settings of the run and add no events.
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[0].frame, 3);
  EXPECT_EQ(script.events[0].point, engine::Vec2(0.1f, 0.7f)) << "read as floats, to the bit";
  EXPECT_EQ(script.events[1].kind, zelvorn_app::ScriptEvent::Kind::Tap) << "the space bar taps";
  // A tap without a point lands in the middle of the screen, as points run from 0 to 1.
  EXPECT_EQ(script.events[1].point, engine::Vec2(0.5f, 0.5f));
}

}  // namespace

// Watching a run changes nothing it does or says: a trace or the summary line reads what the
// game keeps, never the remote values again (a bad one's error would then be logged twice).
TEST_F(HeadlessRunner, TraceAndQuietChangeNoLineButTheSummary) {
  const fs::path script = Write("inputs.txt", "3 key space\n3.6 tap\n3.8 tap\n");
  // Makes one run in its own data folder and returns its console lines in a form that can be
  // compared. Seed, length and script are the same for each call, so only `flags` can make a
  // difference.
  auto linesOf = [&](const std::string& name, const std::string& flags) {
    fs::create_directories(dir / name);
    // Has to be in place before the run starts. A word stands where another type is expected,
    // which gives each run the one conversion error counted at the end.
    std::ofstream(dir / name / "remote_config.json") << R"({"start_banner": "soon"})";
    const std::string arguments =
        "run --seed 3 --seconds 12 --script " + script.string() + " --data-dir " + (dir / name).string() + flags;
    EXPECT_EQ(RunZelvorn(arguments, dir / (name + ".out")), 0) << ReadFile(dir / (name + ".out"));
    std::vector<std::string> lines;
    std::istringstream text(ReadFile(dir / (name + ".out")));
    // The analytics' device id is new in every data folder.
    const std::regex deviceId("[0-9a-f]{16}");
    for (std::string line; std::getline(text, line);) lines.push_back(std::regex_replace(line, deviceId, "<id>"));
    return lines;
  };
  const std::vector<std::string> plain = linesOf("plain", "");
  const std::vector<std::string> traced = linesOf("traced", " --trace " + (dir / "trace.jsonl").string());
  // Not const, unlike the other two, because the missing summary is added to it below.
  std::vector<std::string> quiet = linesOf("quiet", " --quiet");

  EXPECT_EQ(traced, plain);
  // back() on an empty vector is undefined, so the test stops here if the run printed nothing.
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(plain.back().rfind("scene 0 (scenes/level.json), level 1, ", 0), 0u) << plain.back();
  // With the summary put back the quiet run must equal the plain one, which proves that just this
  // last line was dropped and the rest kept its order.
  quiet.push_back(plain.back());
  EXPECT_EQ(quiet, plain);
  // Exactly one: none would mean the bad value went unnoticed, two that it was read again.
  EXPECT_EQ(std::count_if(plain.begin(), plain.end(),
                          [](const std::string& line) { return line.find("type conversion failed") != line.npos; }),
            1);
}
