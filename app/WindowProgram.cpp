/*
 * Swaps this process for the window program found beside the running one.
 */
#include "app/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/PlayOptions.h"

namespace zelvorn_app {

int ExecWindowProgram(char** argv) {
  std::error_code error;
  // Gives the real location even when the program was started through a link or found on the PATH;
  // argv[0] is only the fallback.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path program = (error ? std::filesystem::path(argv[0]) : self).parent_path() / kWindowProgram;
  ::execv(program.c_str(), argv);
  // Reached only if execv failed, as success does not return.
  std::cerr << "zelvorn play: cannot start the window program " << program.string() << ": " << std::strerror(errno)
            << "; the terminal view plays without it: zelvorn play --terminal\n";
  return kExitNoWindow;
}

}  // namespace zelvorn_app
