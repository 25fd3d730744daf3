#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when this
// goes out of scope.
#include <filesystem>
#include <string>

namespace level_bench {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix);  // throws std::runtime_error if none can be made
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace level_bench
