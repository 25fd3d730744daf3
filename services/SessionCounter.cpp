#include "services/SessionCounter.h"

#include <limits>
#include <string>
#include <variant>

#include "engine/platform/Log.h"
#include "engine/storage/TextFile.h"
#include "services/InvariantText.h"

int32_t NextSessionNumber(const std::filesystem::path& file) {
  engine::RemoveAbandonedTemporaries(file);
  int32_t count = 0;
  if (std::filesystem::exists(file)) {
    std::string error;
    std::optional<std::string> text = engine::ReadTextFile(file, &error);
    if (!text) {
      engine::LogError("[Statbeam] session counter unreadable, counting this launch as the first: " + error);
      return 1;
    }
    const std::string firstLine = text->substr(0, text->find('\n'));
    const Conversion<int32_t> stored = InvariantText<int32_t>::Parse(firstLine);
    // A count below zero was never written by a launch: the file is damaged, so start again.
    if (const int32_t* number = std::get_if<int32_t>(&stored); number && *number >= 0) count = *number;
  }
  const int32_t next = count < std::numeric_limits<int32_t>::max() ? count + 1 : 1;
  if (std::string error; !engine::WriteTextFile(file, std::to_string(next) + "\n", &error))
    engine::LogError("[Statbeam] session counter not updated: " + error);
  return next;
}
