// The launch counter file with any content: the next count is positive and is what the file
// holds afterwards.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/TextFile.h"
#include "fuzz/FuzzInput.h"
#include "services/SessionCounter.h"

namespace {

// A folder of this process's own, in memory where the system has one (each run writes a file),
// removed when the fuzzer ends normally.
struct SessionFolder {
  SessionFolder() { std::filesystem::create_directories(path); }
  ~SessionFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  const std::filesystem::path path =
      (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path()) /
      ("zelvorn-fuzz-sessions-" + std::to_string(::getpid()));
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelvorn_fuzz::QuietLog();
  static const SessionFolder folder;
  static const std::filesystem::path file = folder.path / "sessions.txt";
  zelvorn_fuzz::Expect(engine::WriteTextFile(file, zelvorn_fuzz::AsText(data, size)), "the fixture is written");
  SessionCounter counter(file);
  counter.Finish();
  const int32_t next = counter.Number();
  zelvorn_fuzz::Expect(next >= 1, "counts start at 1");
  zelvorn_fuzz::Expect(engine::ReadTextFile(file) == std::to_string(next) + "\n", "the file holds the new count");
  return 0;
}
