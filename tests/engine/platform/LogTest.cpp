/*
 * Checks how log lines travel from LogInfo, LogWarning and LogError to the registered sinks and to
 * stderr. Sinks are scoped objects, so the tests use nested blocks to end a registration and then
 * log again to see who still listens. The last test logs from several threads at once and takes
 * the collected text apart line by line.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

TEST(LogTest, EverySinkGetsEveryLineInRegistrationOrder) {
  std::vector<std::string> received;
  const auto recordAs = [&received](std::string sinkName) {
    // sinkName is copied because the parameter is gone once recordAs returns. received is held by
    // reference and is declared before the sinks, so it outlives them.
    return [&received, sinkName](LogLevel level, std::string_view text) {
      received.push_back(sinkName + " " + std::string(LogLevelName(level)) + " " + std::string(text));
    };
  };
  ScopedLogSink first(recordAs("first"), DefaultLogSink::Silence);
  ScopedLogSink second(recordAs("second"));

  LogInfo("one");
  LogWarning("two");
  LogError("three");

  EXPECT_EQ(received, (std::vector<std::string>{"first info one", "second info one", "first warning two",
                                                "second warning two", "first error three", "second error three"}));
}

TEST(LogTest, ScopedSinkStopsReceivingWhenItGoes) {
  LogCapture outer;
  std::vector<std::string> inner;
  {
    ScopedLogSink sink([&inner](LogLevel, std::string_view text) { inner.emplace_back(text); });
    LogInfo("while registered");
  }
  LogInfo("after");

  EXPECT_EQ(inner, std::vector<std::string>{"while registered"});
  // The outer capture has both lines, so ending the inner sink took away that one registration and
  // no other.
  EXPECT_EQ(outer.Lines(), (std::vector<LogLine>{{LogLevel::Info, "while registered"}, {LogLevel::Info, "after"}}));
}

TEST(LogTest, DefaultSinkWritesPlainLinesToStderrUnlessSilenced) {
  ::testing::internal::CaptureStderr();
  LogInfo("plain");
  {
    LogCapture silencing;
    LogError("hidden");
    LogCapture keeping(DefaultLogSink::Keep);  // a second sink must not undo the silence
    LogError("still hidden");
  }
  // Both captures are gone here, so the default sink must write again: the silence lasts no longer
  // than the sink that asked for it.
  LogWarning("back");
  LogError("last");
  const std::string written = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(written, "info: plain\nwarning: back\nerror: last\n");
}

TEST(LogTest, CaptureCountsByLevelAndExactText) {
  LogCapture capture;
  LogWarning("low gold");
  LogWarning("low gold");
  LogError("low gold");
  LogWarning("low gold!");

  // Count compares the whole text, so "low gold!" is left out here although Lines() holds it as
  // the fourth entry.
  EXPECT_EQ(capture.Count(LogLevel::Warning, "low gold"), 2u);
  EXPECT_EQ(capture.Count(LogLevel::Error, "low gold"), 1u);
  EXPECT_EQ(capture.Count(LogLevel::Info, "low gold"), 0u);
  EXPECT_EQ(capture.Lines().size(), 4u);
}

// The sink below appends to a string with no lock of its own: only the log's lock keeps
// lines from several threads whole.
TEST(LogTest, LinesFromSeveralThreadsNeverInterleave) {
  constexpr int kThreads = 4;
  constexpr int kLinesPerThread = 500;
  std::string joined;
  ScopedLogSink sink(
      [&joined](LogLevel, std::string_view text) {
        for (char c : text) {
          joined.push_back(c);
        }
        joined.push_back('\n');
      },
      DefaultLogSink::Silence);

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      // Thread 2, for example, logs "thread-2-" followed by forty times 'c', so a stray character
      // from another thread shows up.
      const std::string line = "thread-" + std::to_string(t) + "-" + std::string(40, static_cast<char>('a' + t));
      for (int i = 0; i < kLinesPerThread; ++i) {
        LogInfo(line);
      }
    });
  }
  for (std::thread& thread : threads) {
    // joined may be read only after all writers have ended, since the reading below takes no lock.
    thread.join();
  }

  std::vector<int> linesPerThread(kThreads, 0);
  std::size_t start = 0;
  for (std::size_t end = joined.find('\n'); end != std::string::npos; end = joined.find('\n', start)) {
    const std::string line = joined.substr(start, end - start);
    // "thread-" fills indices 0 to 6, so index 7 is the thread number, which works for one digit
    // only. A line too short for it gives -1 and fails the check below.
    const int t = line.size() > 7 ? line[7] - '0' : -1;
    ASSERT_TRUE(t >= 0 && t < kThreads) << line;
    ASSERT_EQ(line, "thread-" + std::to_string(t) + "-" + std::string(40, static_cast<char>('a' + t)));
    ++linesPerThread[static_cast<std::size_t>(t)];
    start = end + 1;
  }
  // Whole lines are not enough: this also catches lines that were lost or delivered twice.
  EXPECT_EQ(linesPerThread, std::vector<int>(kThreads, kLinesPerThread));
}

}  // namespace
}  // namespace engine
