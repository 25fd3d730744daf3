#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/engine/storage/PreferencesFixture.h"

namespace engine::test {
namespace {

using StoragePreferencesCrashTest = PreferencesFixture;

std::string KeyFor(int index) { return "k" + std::to_string(index); }

// Values of many lengths, so a torn write would show as a wrong or short value.
std::string ValueFor(int index) {
  return std::string(static_cast<std::size_t>(50 + index * 37 % 700), static_cast<char>('a' + index % 26)) +
         std::to_string(index);
}

// Writes k0, k1, ... as fast as it can, telling the parent through the pipe after each
// write has returned. Never returns; the parent kills it.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int acknowledgements) {
  Preferences store = Preferences::Open(file);
  for (int index = 0; index < 1'000'000; ++index) {
    store.SetString(KeyFor(index), ValueFor(index));
    if (::write(acknowledgements, &index, sizeof index) != sizeof index) {
      break;
    }
  }
  ::_exit(1);
}

// Kills the writer even when an assertion leaves the test early.
struct ChildGuard {
  pid_t pid;
  ~ChildGuard() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
};

int CountRows(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, "SELECT count(*) FROM preferences", -1, &statement, nullptr);
  const int rows = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return rows;
}

// A store killed with SIGKILL in a burst of writes keeps exactly the writes k0..kN that
// finished, and at most loses the one under way: no gap, no torn value, no damage.
TEST_F(StoragePreferencesCrashTest, KillDuringWritesKeepsAnIntactPrefix) {
  constexpr int kAcknowledgedBeforeKill = 150;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite3";
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(pipeEnds[0]);
      WriteUntilKilled(file, pipeEnds[1]);
    }
    ChildGuard child{pid};
    ::close(pipeEnds[1]);
    int lastAcknowledged = -1;
    while (lastAcknowledged + 1 < kAcknowledgedBeforeKill) {
      ASSERT_EQ(::read(pipeEnds[0], &lastAcknowledged, sizeof lastAcknowledged),
                static_cast<ssize_t>(sizeof lastAcknowledged));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    child.pid = 0;
    ::close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const Preferences reopened = Preferences::Open(file);
    const int rows = CountRows(file);

    EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front().text;
    EXPECT_GT(rows, lastAcknowledged);
    for (int index = 0; index < rows; ++index) {
      ASSERT_EQ(reopened.GetString(KeyFor(index), "<missing>"), ValueFor(index)) << KeyFor(index) << " of " << rows;
    }
  }
}

}  // namespace
}  // namespace engine::test
