// `zelvorn play` as a process: a scripted window session traces exactly like `zelvorn run`,
// screenshots, and the one line it prints where no window can open.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/PlayOptions.h"
#include "engine/storage/Preferences.h"
#include "tests/app/RunZelvorn.h"
#include "tests/app/window/XvfbDisplay.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app_test::ReadFile;

// The offscreen video driver gives an OpenGL context without any display; the disk audio driver
// a device that really plays (into a file), so the speakers' path is the one under test.
constexpr const char* kOffscreen = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ";

class PlayCommand : public ::testing::Test {
 protected:
  // Exit code of `<environment> zelvorn <arguments>`; stdout and stderr go to `output`.
  int Run(const std::string& environment, const std::string& arguments, const fs::path& output) {
    const std::string command =
        environment + std::string(ZELVORN_BINARY) + " " + arguments + " >" + output.string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Runs `play` offscreen, or on the display that `display` (an environment) names; skips the test when no
  // OpenGL context can be made there.
  void Play(const std::string& audio, const std::string& arguments) { Play(kOffscreen, audio, arguments); }
  void Play(const std::string& display, const std::string& audio, const std::string& arguments) {
    const int code = Run(display + audio + " ", "play " + arguments, dir / "play-out");
    if (code == zelvorn_app::kExitNoWindow) GTEST_SKIP() << "no OpenGL context here: " << ReadFile(dir / "play-out");
    ASSERT_EQ(code, 0) << ReadFile(dir / "play-out");
  }
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }

  // Plays a scripted session in `display` (the environment naming it) with a recording, replays the recording
  // headless and compares the traces.
  void RecordAndReplay(const std::string& display) {
    // A win on level 1, then the Next button, arrow keys, focus changes and taps off the centre.
    const fs::path script = Write(
        "level.txt",
        "0.8 tap\n1.5 tap\n2.2 focus lost\n2.3 focus gained\n2.9 key up\n3.0 key space\n3.1 tap 0.3 0.6\n4.2 tap\n"
        "5.5 tap\n6.3 tap\n7.0 click /Canvas/Level Win Panel/Next Button\n7.5 key right\n8.1 tap 0.1 0.9\n9.0 quit\n");
    // A frame bound far past the script's quit only lifts the frame cap.
    Play(display, "SDL_AUDIODRIVER=dummy",
         "--seed 3 --dt 0.02 --frames 100000 --script " + script.string() + " --record " +
             (dir / "recording.txt").string() + " --data-dir " + (dir / "play-data").string() + " --trace " +
             (dir / "play.jsonl").string());
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string recording = ReadFile(dir / "recording.txt");
    EXPECT_NE(recording.find("\nseed 3\ndt 0.02\n"), std::string::npos) << recording;
    EXPECT_TRUE(recording.ends_with(" quit\n")) << recording;

    // No --seed, no --dt, no run length: the recording says them all.
    ASSERT_EQ(Run("",
                  "run --script " + (dir / "recording.txt").string() + " --data-dir " + (dir / "run-data").string() +
                      " --trace " + (dir / "run.jsonl").string(),
                  dir / "run-out"),
              0)
        << ReadFile(dir / "run-out");
    const std::string played = ReadFile(dir / "play.jsonl");
    EXPECT_NE(played.find("\"event\":\"paste\""), std::string::npos) << "the session played";
    EXPECT_EQ(ReadFile(dir / "run.jsonl"), played);
  }

  engine::test::TempFolder temp;
  const fs::path dir = temp.Path();
};

TEST_F(PlayCommand, AScriptedSessionTracesByteForByteAsTheHeadlessRunner) {
  // Level 1 with seed 1, once the first run's tutorial is ended: three pastes along the floor, a win
  // on the fourth, then the Next button.
  const fs::path script =
      Write("level.txt",
            "2.05 click /Canvas/Tutorial/Tutorial Panel\n2.2 focus lost\n2.3 focus gained\n2.9 key up\n"
            "3.6 tap\n3.8 tap 0.3 0.6\n4.3 tap\n4.5 tap\n5.5 click /Canvas/Level Win Panel/Next Button\n"
            "8.0 quit\n");
  const std::string session = "--seed 1 --script " + script.string();
  ASSERT_EQ(Run("",
                "run " + session + " --seconds 30 --data-dir " + (dir / "run-data").string() + " --trace " +
                    (dir / "run.jsonl").string(),
                dir / "run-out"),
            0)
      << ReadFile(dir / "run-out");
  // The script ends the session; a frame bound far past its quit only lifts the frame cap.
  Play("SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + (dir / "audio.raw").string() + " SDL_DISKAUDIODELAY=0",
       session + " --frames 100000 --data-dir " + (dir / "play-data").string() + " --trace " +
           (dir / "play.jsonl").string());
  const std::string headless = ReadFile(dir / "run.jsonl");
  EXPECT_NE(headless.find("\"event\":\"sound\""), std::string::npos) << "the script plays sounds";
  EXPECT_EQ(ReadFile(dir / "play.jsonl"), headless);

  // And the sounds reached the device: the file holds samples that are not all silence.
  const std::string audio = ReadFile(dir / "audio.raw");
  EXPECT_NE(audio.find_first_not_of('\0'), std::string::npos);
}

TEST_F(PlayCommand, AScreenshotIsTheFrameAfterTheGivenFramesAtTheWindowSize) {
  Play("SDL_AUDIODRIVER=dummy", "--frames 3 --width 180 --height 320 --data-dir " + dir.string() + " --screenshot " +
                                    (dir / "shot.png").string());
  int width = 0, height = 0, channels = 0;
  ASSERT_TRUE(stbi_info((dir / "shot.png").c_str(), &width, &height, &channels)) << ReadFile(dir / "play-out");
  EXPECT_EQ(width, 180);
  EXPECT_EQ(height, 320);
  EXPECT_NE(ReadFile(dir / "play-out").find("info: no audio device"), std::string::npos) << "one line, then silence";
}

TEST_F(PlayCommand, ARecordedSessionReplaysHeadlessToTheSameTraceBytes) { RecordAndReplay(kOffscreen); }

TEST_F(PlayCommand, ARecordedSessionOnAnXServerReplaysHeadlessToTheSameTraceBytes) {
  const std::optional<window_test::XvfbDisplay> x = window_test::XvfbDisplay::Start();
  if (!x) GTEST_SKIP() << "no Xvfb here";
  RecordAndReplay("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=" + x->Name() + " ");
}

TEST_F(PlayCommand, TheAutoplayBotPlaysInTheWindowAsItDoesHeadless) {
  const std::string data = " --seed 2 --data-dir ";
  // The last few levels only: the window draws every frame of the list, and the list is long.
  for (const char* folder : {"run-data", "play-data"})
    engine::Preferences::Open(dir / folder / "prefs.sqlite3").SetInt("Levels_Levels_System", 37);
  ASSERT_EQ(Run("", "run --autoplay --quiet" + data + (dir / "run-data").string(), dir / "run-out"), 0)
      << ReadFile(dir / "run-out");
  Play("SDL_AUDIODRIVER=dummy", "--autoplay --frames 1000000" + data + (dir / "play-data").string());
  // The bot's own lines; the log's lines around them fall where each front end prints them.
  const auto botLines = [](const std::string& text) {
    std::istringstream in(text);
    std::string lines;
    for (std::string line; std::getline(in, line);)
      if (line.starts_with("autoplay: ")) lines += line + '\n';
    return lines;
  };
  const std::string report = botLines(ReadFile(dir / "run-out"));
  EXPECT_NE(report.find("autoplay: won every level"), std::string::npos) << report;
  EXPECT_EQ(botLines(ReadFile(dir / "play-out")), report) << "the same levels, pastes and times";
}

TEST_F(PlayCommand, WithoutASoundCardOneLineSaysSoAndTheAlsaLibraryKeepsQuiet) {
  Play("SDL_AUDIODRIVER=alsa", "--frames 2 --data-dir " + dir.string());
  const std::string output = ReadFile(dir / "play-out");
  if (output.find("no audio device") == std::string::npos) GTEST_SKIP() << "this machine has a sound card";
  EXPECT_EQ(output.find("ALSA lib"), std::string::npos) << output;
  EXPECT_EQ(output.find("no audio device"), output.rfind("no audio device")) << output;
}

TEST_F(PlayCommand, WithoutAWindowItSaysSoInOneLineNamingTheHeadlessRunner) {
  const struct {
    const char* why;
    const char* environment;
  } cases[] = {
      {"no display at all", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "},
      {"a video driver without OpenGL", "env SDL_VIDEODRIVER=dummy "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Run(c.environment, "play --frames 1 --data-dir " + dir.string(), dir / "out"),
              zelvorn_app::kExitNoWindow);
    const std::string output = ReadFile(dir / "out");
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find("zelvorn run"), std::string::npos) << output;
  }
}

}  // namespace
