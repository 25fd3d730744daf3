/*
 * Renames a file to the first free numbered name beside it, so its content is kept while its old
 * path becomes free for a new file.
 */
#include "engine/storage/DamagedFile.h"

#include <system_error>

namespace engine {
namespace {

std::filesystem::path FirstFreeDamagedName(const std::filesystem::path& file) {
  for (int number = 1;; ++number) {
    std::filesystem::path candidate = file;
    candidate += ".damaged-" + std::to_string(number);
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link still counts as a taken name.
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored))) {
      return candidate;
    }
  }
}

}  // namespace

std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file, std::string& error) {
  const std::filesystem::path target = FirstFreeDamagedName(file);
  std::error_code failure;
  std::filesystem::rename(file, target, failure);
  if (failure) {
    error = failure.message();
    return std::nullopt;
  }
  return target;
}

}  // namespace engine
