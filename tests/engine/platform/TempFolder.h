#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine::test {

// A fresh, empty folder under the system temp folder, removed with everything in it when
// the object goes away. The one such helper of the tests and the benchmarks: whatever they make
// on disk lives in one of these, so a run leaves the temp folder as it found it.
class TempFolder {
 public:
  // The folder is named <prefix>-XXXXXX, so a folder left by a crash says who made it.
  explicit TempFolder(const std::string& prefix = "zelvorn-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("mkdtemp failed for " + pattern);
    }
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::test
