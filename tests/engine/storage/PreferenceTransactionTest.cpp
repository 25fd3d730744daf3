#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/engine/storage/PreferencesFixture.h"

namespace engine::test {
namespace {

using StoragePreferenceTransactionTest = PreferencesFixture;

// What another launch would read from the file now.
PreferenceRows OnDisk(const std::filesystem::path& file) { return Preferences::Open(file).All(); }

TEST_F(StoragePreferenceTransactionTest, WritesReachTheFileTogetherWhenTheOutermostEnds) {
  Preferences store = OpenStore();
  store.SetFloat("Gold", 500.0f);
  std::vector<std::string> observed;
  store.SetWriteObserver([&](const PreferenceWrite& write) { observed.push_back(write.key); });
  {
    const Preferences::Transaction purchase(store);
    store.SetFloat("Gold", 400.0f);
    {
      const Preferences::Transaction inner(store);
      store.SetInt("Magnet_Price", 150);
    }
    EXPECT_EQ(OnDisk(StoreFile()), (PreferenceRows{{"Gold", 500.0f}})) << "the inner end committed";
    store.SetInt("Magnet_Level", 1);
    EXPECT_EQ(store.GetInt("Magnet_Price"), 150) << "reads do not wait for the commit";
    EXPECT_TRUE(observed.empty()) << "nothing is reported stored before it is";
  }
  EXPECT_EQ(observed, (std::vector<std::string>{"Gold", "Magnet_Price", "Magnet_Level"}));
  EXPECT_EQ(OnDisk(StoreFile()), (PreferenceRows{{"Gold", 400.0f}, {"Magnet_Level", 1}, {"Magnet_Price", 150}}));
  store.SetInt("After", 1);  // autocommit again
  EXPECT_TRUE(OnDisk(StoreFile()).contains("After"));
  EXPECT_TRUE(log_.Lines().empty());
}

// A process that dies inside the transaction, here before any destructor runs, leaves none of
// its writes: the store reads as it was before it began.
TEST_F(StoragePreferenceTransactionTest, ADeathInsideLeavesNoneOfItsWrites) {
  {
    Preferences store = OpenStore();
    store.SetFloat("Gold", 500.0f);
  }
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    Preferences store = OpenStore();
    const Preferences::Transaction purchase(store);
    store.SetFloat("Gold", 400.0f);
    store.SetInt("Magnet_Price", 150);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(OnDisk(StoreFile()), (PreferenceRows{{"Gold", 500.0f}}));
}

// The file a first write makes is made inside the transaction, and the writes still go together.
TEST_F(StoragePreferenceTransactionTest, AStoreMadeByItsFirstWriteJoinsTheTransaction) {
  Preferences store = OpenStore();
  {
    const Preferences::Transaction purchase(store);
    store.SetInt("A", 1);
    store.SetInt("B", 2);
    EXPECT_TRUE(OnDisk(StoreFile()).empty());
  }
  EXPECT_EQ(OnDisk(StoreFile()), (PreferenceRows{{"A", 1}, {"B", 2}}));
}

}  // namespace
}  // namespace engine::test
