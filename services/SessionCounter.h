#pragma once
// The launch counter file: one line, the number of launches so far in decimal, then a line feed.
#include <cstdint>
#include <filesystem>
#include <future>
#include <string>

// This launch's number, known at once; the new count reaches the file on a thread of its own,
// since a launch's first frame should not wait for the disk to sync.
class SessionCounter {
 public:
  // Reads the count in `file`, adds one and starts writing the new count back. A missing file,
  // or a first line that is empty, negative or not a 32-bit integer, counts as 0; a count that
  // cannot grow any more starts again: the next launch is 1. When the file exists but cannot be
  // read, this launch counts as the first and the file is left alone (a count that could not be
  // read is never overwritten), with an error line. Temporary files of a write killed half-way
  // are removed before the new count is written.
  explicit SessionCounter(const std::filesystem::path& file);
  // Finishes the write.
  ~SessionCounter();
  SessionCounter(const SessionCounter&) = delete;
  SessionCounter& operator=(const SessionCounter&) = delete;

  int32_t Number() const { return number_; }
  // Waits until the new count is in the file. A write that failed logs its error line here, on
  // the calling thread, where the log and the trace live; the number stands all the same.
  void Finish();

 private:
  int32_t number_ = 1;
  std::future<std::string> write_;  // the write's error, empty when it worked; invalid once finished
};
