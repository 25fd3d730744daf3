#pragma once
// Runs the real `zelvorn` executable, as a player or CI would, and reads what it wrote.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace app_test {

// Exit code of `zelvorn <arguments>`; stdout and stderr go to `output` (a file path).
inline int RunZelvorn(const std::string& arguments, const std::filesystem::path& output) {
  const std::string command = std::string(ZELVORN_BINARY) + " " + arguments + " >" + output.string() + " 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace app_test
