/*
 * Posts tasks to a MainThreadQueue and checks that Drain runs them in order on the calling thread
 * and returns how many it ran. One test posts from inside a running task, another from several
 * threads while the main thread keeps draining.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/platform/MainThreadQueue.h"

namespace engine {
namespace {

TEST(MainThreadQueueTest, DrainRunsTasksInPostingOrderAndCountsThem) {
  MainThreadQueue queue;
  std::vector<int> ran;
  for (int i = 0; i < 5; ++i) {
    queue.Post([&ran, i] { ran.push_back(i); });
  }

  EXPECT_EQ(queue.Drain(), 5u);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueueTest, TasksPostedWhileDrainingWaitForTheNextDrain) {
  MainThreadQueue queue;
  std::vector<std::string> ran;
  queue.Post([&] {
    ran.push_back("first");
    queue.Post([&] { ran.push_back("posted by first"); });
  });
  queue.Post([&] { ran.push_back("second"); });

  // The count is 2, not 3: a task that posts again cannot keep a single Drain going forever.
  EXPECT_EQ(queue.Drain(), 2u);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(ran.back(), "posted by first");
}

// Producers post while the main thread drains; every task runs exactly once, on the main
// thread, and each producer's tasks keep their order.
TEST(MainThreadQueueTest, SeveralProducersWhileTheMainThreadDrains) {
  constexpr int kProducers = 4;
  constexpr int kTasksEach = 2000;
  MainThreadQueue queue;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::vector<int>> ranByProducer(kProducers);
  // Neither this flag nor ranByProducer has a lock, because the tasks that touch them are expected
  // to run on the main thread alone.
  bool allOnMainThread = true;
  std::atomic<int> producersDone{0};

  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&, p] {
      for (int i = 0; i < kTasksEach; ++i) {
        queue.Post([&, p, i] {
          allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
          ranByProducer[static_cast<std::size_t>(p)].push_back(i);
        });
      }
      // Raised only after the producer's last Post, so a count of kProducers means that every task
      // is already in the queue.
      producersDone.fetch_add(1);
    });
  }
  std::size_t drained = 0;
  while (producersDone.load() < kProducers) {
    drained += queue.Drain();
  }
  // Tasks may have arrived after the loop's last Drain and before the counter reached its end, so
  // one more Drain is needed to pick them up.
  drained += queue.Drain();
  for (std::thread& producer : producers) {
    producer.join();
  }

  EXPECT_EQ(drained, static_cast<std::size_t>(kProducers * kTasksEach));
  EXPECT_TRUE(allOnMainThread);
  std::vector<int> expected(kTasksEach);
  for (int i = 0; i < kTasksEach; ++i) {
    expected[static_cast<std::size_t>(i)] = i;
  }
  for (const std::vector<int>& ran : ranByProducer) {
    // Comparing with 0 to 1999 in sequence catches a lost, repeated or reordered task of that
    // producer.
    EXPECT_EQ(ran, expected);
  }
}

}  // namespace
}  // namespace engine
