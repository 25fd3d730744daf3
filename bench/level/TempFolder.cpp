#include "bench/level/TempFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace level_bench {

namespace {

std::filesystem::path MakeFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot make a folder " + pattern + ": " + std::strerror(errno));
  return pattern;
}

}  // namespace

TempFolder::TempFolder(const std::string& prefix) : path_(MakeFolder(prefix)) {}

TempFolder::~TempFolder() {
  std::error_code ignored;  // nothing more to do about a folder that will not go at exit
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace level_bench
