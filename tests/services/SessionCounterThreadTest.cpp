// The launch count is written on a thread of its own; run under ThreadSanitizer too (label
// "threads"), where a write that outlived its counter shows up as a race.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/TextFile.h"
#include "services/SessionCounter.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

TEST(SessionCounterThreadTest, LaunchesInARowEachFindTheCountTheLastOneWrote) {
  engine::test::TempFolder data("zelvorn-session-threads");
  const std::filesystem::path file = data.Path() / "sessions.txt";
  for (int32_t launch = 1; launch <= 50; ++launch) {
    const SessionCounter counter(file);  // goes without Finish: its end must wait for the write
    ASSERT_EQ(counter.Number(), launch);
  }
  EXPECT_EQ(engine::ReadTextFile(file), "50\n");
}

}  // namespace
