// The device-ID hash is replaced from the analytics service's threads while the main thread
// reads it; run under ThreadSanitizer too (label "threads").
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "sdk/analytics/StartupParameters.h"
#include "services/AnalyticsReporter.h"

namespace {

TEST(DeviceHashRaceTest, ReadersSeeTheOldOrANewHashWholeWhileServiceThreadsReplaceIt) {
  AnalyticsReporter::ResetForTests();
  // Long texts, so that a torn copy could not pass for a whole one.
  const std::vector<std::string> hashes{std::string(64, 'a'), std::string(64, 'b'), std::string(64, 'c')};
  const std::set<std::string> whole{"undefined", hashes[0], hashes[1], hashes[2]};
  std::atomic<bool> stop{false};
  std::atomic<int> writes{0};
  std::vector<std::thread> service;
  for (const std::string& hash : hashes)
    service.emplace_back([&stop, &writes, hash] {
      sdk::StartupParameters result;
      result.values[sdk::kDeviceIdHashParameter] = hash;
      while (!stop.load()) {
        AnalyticsReporter::ReceiveDeviceHash(&result, nullptr);
        ++writes;
      }
    });
  // Reads go on until a replacement has surely happened, however late the threads are started.
  for (int i = 0; i < 20000 || writes.load() == 0; ++i) {
    const std::string seen = AnalyticsReporter::DeviceHash();
    ASSERT_TRUE(whole.contains(seen)) << seen;
  }
  stop = true;
  for (std::thread& t : service) t.join();
  EXPECT_TRUE(hashes[0] == AnalyticsReporter::DeviceHash() || hashes[1] == AnalyticsReporter::DeviceHash() ||
              hashes[2] == AnalyticsReporter::DeviceHash());
  AnalyticsReporter::ResetForTests();
}

}  // namespace
