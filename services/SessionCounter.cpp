/*
 * Reads the previous launch count in the constructor, settles this launch's number at once and
 * hands the write of the new count to a separate task. The future carries the task's error text
 * back; Finish, called directly or by the destructor, waits for it and logs a failure.
 */
#include "services/SessionCounter.h"

#include <limits>
#include <variant>

#include "engine/platform/Log.h"
#include "engine/platform/RunAside.h"
#include "engine/storage/TextFile.h"
#include "services/InvariantText.h"

SessionCounter::SessionCounter(const std::filesystem::path& file) {
  int32_t count = 0;
  if (std::filesystem::exists(file)) {
    std::string error;
    std::optional<std::string> text = engine::ReadTextFile(file, &error);
    if (!text) {
      engine::LogError("[Statbeam] session counter unreadable, counting this launch as the first: " + error);
      return;
    }
    const std::string firstLine = text->substr(0, text->find('\n'));
    const Conversion<int32_t> stored = InvariantText<int32_t>::Parse(firstLine);
    // A count below zero was never written by a launch: the file is damaged, so start again.
    if (const int32_t* number = std::get_if<int32_t>(&stored); number && *number >= 0) count = *number;
  }
  // A stored 4 gives 5; a stored 2147483647 gives 1, since adding one would overflow.
  number_ = count < std::numeric_limits<int32_t>::max() ? count + 1 : 1;
  write_ = engine::RunAside([file, content = std::to_string(number_) + "\n"] {
    engine::RemoveAbandonedTemporaries(file);  // a look through the folder, too slow for the frame
    std::string error;
    return engine::WriteTextFile(file, content, &error) ? std::string() : error;
  });
}

SessionCounter::~SessionCounter() { Finish(); }

void SessionCounter::Finish() {
  // get() leaves the future invalid, so a second call, such as the destructor's after an explicit
  // one, ends here, as does one after an unreadable file.
  if (!write_.valid()) return;
  if (const std::string error = write_.get(); !error.empty())
    engine::LogError("[Statbeam] session counter not updated: " + error);
}
