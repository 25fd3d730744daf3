// The browser build's stand-ins for what libc++ 13 lacks, run under node by `make test-web`: the
// native suite cannot reach them, its library has the real ones. No GoogleTest here (it is not
// built for WebAssembly): each check prints its failure, and the last line counts them.
#include <charconv>
#include <chrono>
#include <coroutine>
#include <cstdint>
#include <cstdio>
#include <future>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/RunAside.h"

namespace {

// Exercises the language and library facilities the browser build has to supply, one group of
// checks per function. Check tallies its results in the two counters here, which all the groups
// share, and prints the label of a check that did not hold. A failed check does not end its group,
// so one run can report several failures. main runs the groups in turn, prints the totals and
// returns 1 if anything failed, which is how the calling process learns the result.
int passed = 0;
int failed = 0;

void Check(bool ok, const char* what) {
  if (ok) {
    ++passed;
  } else {
    ++failed;
    std::printf("FAILED: %s\n", what);
  }
}

void BitCastKeepsTheBits() {
  // 1.0f has sign 0, biased exponent 127 and an empty mantissa, and 127 << 23 is 0x3f800000.
  Check(std::bit_cast<uint32_t>(1.0f) == 0x3f800000u, "bit_cast of 1.0f");
  Check(std::bit_cast<double>(uint64_t{0x7ff0000000000000}) > 1e308, "bit_cast to infinity");
}

void FloatTextGoesThroughTheStandIn() {
  char text[64];
  // 67108872 is 2^26 + 8. Floats of this size are 8 apart, so the value is held exactly and every
  // digit can be checked.
  const auto written = std::to_chars(text, text + sizeof text, 67108872.0f);
  // to_chars writes no terminating zero, so the string must be cut at the returned pointer.
  Check(std::string(text, written.ptr) == "67108872", "an integer-valued float is written exactly");
  double value = 0;
  const std::string read = "2.5e-3x";
  const auto parsed = std::from_chars(read.data(), read.data() + read.size(), value);
  // On a failed parse value would stay 0. The trailing x also keeps parsed.ptr inside the string,
  // so it can be dereferenced.
  Check(value == 2.5e-3 && *parsed.ptr == 'x', "from_chars stops after the number");
}

void StopSourceRequestsOnce() {
  std::stop_source source;
  const std::stop_token token = source.get_token();
  Check(!token.stop_requested() && token.stop_possible(), "a fresh token is not stopped");
  Check(source.request_stop(), "the first request stops");
  Check(!source.request_stop(), "a second request reports nothing new");
  Check(token.stop_requested(), "the token sees the request");
  Check(!std::stop_token().stop_possible(), "a default token can never stop");
}

// Without threads the work waits for its join, so a gate the main thread opens first is open.
void JthreadRunsItsWorkWhenJoined() {
  std::vector<std::string> steps;
  std::jthread worker([&steps](std::stop_token stop) { steps.push_back(stop.stop_requested() ? "stopped" : "ran"); });
  steps.push_back("main");
  Check(worker.joinable(), "a jthread with work is joinable");
  worker.join();
  Check(!worker.joinable(), "a joined jthread is not");
  // "main" coming first shows that the work waited; "ran" shows that a plain join requests no
  // stop.
  Check(steps == std::vector<std::string>{"main", "ran"}, "the work runs at the join, unstopped");

  bool stoppedFirst = false;
  {
    // Never joined, so the destructor at the closing brace must run the work; the flag lives
    // outside the block to be read afterwards.
    std::jthread dropped([&stoppedFirst](std::stop_token stop) { stoppedFirst = stop.stop_requested(); });
  }
  Check(stoppedFirst, "a destroyed jthread asks its work to stop, then runs it");

  int runs = 0;
  std::jthread first([&runs] { ++runs; });
  // The old work must run before it is replaced: runs goes to 1 here and to 11 at the join.
  // Dropping the old work would leave 0.
  first = std::jthread([&runs] { runs += 10; });
  Check(runs == 1, "assigning over a jthread finishes the old work");
  first.join();
  Check(runs == 11, "and keeps the new one");
}

void RunAsideIsDoneWhenItReturns() {
  int calls = 0;
  std::future<int> outcome = engine::RunAside([&calls] { return ++calls; });
  Check(calls == 1, "the work has run");
  // A zero wait tells ready from deferred without blocking, and get() is reached only when ready.
  Check(outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready && outcome.get() == 1,
        "its outcome is ready");
}

struct Counter {
  struct promise_type {
    int value = 0;
    Counter get_return_object() { return Counter{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Suspending at the end keeps the frame alive, so done() can be asked after the last yield;
    // the holder of the handle must then destroy it.
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(int v) {
      value = v;
      return {};
    }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

Counter CountTo(int last) {
  for (int i = 1; i <= last; ++i) co_yield i;
}

void CoroutinesSuspendAndResume() {
  Counter counter = CountTo(3);
  int sum = 0;
  // The body starts suspended, so the first resume has to come before the first read. Three
  // resumes yield 1, 2 and 3; the fourth runs off the end and makes done() true.
  for (counter.handle.resume(); !counter.handle.done(); counter.handle.resume()) sum += counter.handle.promise().value;
  counter.handle.destroy();
  Check(sum == 6, "a coroutine yields 1, 2, 3");
}

}  // namespace

int main() {
  BitCastKeepsTheBits();
  FloatTextGoesThroughTheStandIn();
  StopSourceRequestsOnce();
  JthreadRunsItsWorkWhenJoined();
  RunAsideIsDoneWhenItReturns();
  CoroutinesSuspendAndResume();
  std::printf("library gaps: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
