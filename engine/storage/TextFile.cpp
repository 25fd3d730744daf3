/*
 * Reads a file whole and replaces a file in one step. A write goes to a uniquely named temporary
 * beside the target, is synced and closed, and only then renamed over the target, so a reader
 * opening the path finds the old content or the new, not a part. The folder is synced after the
 * rename. Temporaries left by a process that ended midway are recognised by the process id in
 * their names and removed by a separate call.
 */
#include "engine/storage/TextFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <system_error>

namespace engine {
namespace {

std::string ErrnoText(int code) { return std::generic_category().message(code); }

// Returns false in each case, so a caller can report and fail in one statement; a null error
// discards the message.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) {
    *error = std::move(message);
  }
  return false;
}

// Closes the descriptor on every path.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor() {
    // Negative after a failed open or after Close(), which keeps a number the system may have
    // given out again from being closed twice.
    if (descriptor_ >= 0) {
      ::close(descriptor_);
    }
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return descriptor_; }
  // Closes now, so that a failing close (a lost write) can be reported; returns errno or 0.
  int Close() {
    const int result = ::close(descriptor_);
    descriptor_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int descriptor_;
};

bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    // write may take fewer bytes than offered: of 10 with 4 taken, the last 6 go round again.
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// A name no other writer uses at the same time: the process id tells processes apart,
// the counter threads and repeated calls. O_EXCL below catches anything left over.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = file;
  temporary += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  return temporary;
}

// The writer's process id in a temporary's name "<file>.tmp-PID-N"; 0 for any other name.
pid_t WriterOf(std::string_view name, std::string_view fileName) {
  // For file "a.txt", the name "a.txt.tmp-123-0" leaves "123-0" as rest and gives 123;
  // "a.txt.tmp-123" and "a.txt.tmp-123-0x" give 0.
  if (!name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(kTemporaryMark)) return 0;
  const std::string_view rest = name.substr(fileName.size() + kTemporaryMark.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  if (error != std::errc() || end == rest.data() + rest.size() || *end != '-') return 0;
  const std::string_view count = rest.substr(static_cast<size_t>(end - rest.data()) + 1);
  const bool counted = !count.empty() && count.find_first_not_of("0123456789") == std::string_view::npos;
  // kill treats zero and negative ids as process groups, so only positive ones may reach
  // ProcessRuns.
  return counted && pid > 0 ? pid : 0;
}

// Signal 0 only tests for the process. A refusal such as EPERM still proves that it exists; ESRCH
// alone means it is gone.
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor.Get() >= 0) {
    ::fsync(descriptor.Get());
  }
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string* error) {
  FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (descriptor.Get() < 0) {
    // Saved at once, since building the message could change errno.
    const int code = errno;
    Fail(error,
         code == ENOENT ? file.string() + " does not exist" : file.string() + " cannot be read: " + ErrnoText(code));
    return std::nullopt;
  }
  std::string content;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(descriptor.Get(), buffer, sizeof buffer);
    if (got == 0) {
      // Zero bytes mean the end, so an empty file gives an empty string, not nullopt.
      return content;
    }
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      Fail(error, file.string() + " cannot be read: " + ErrnoText(errno));
      return std::nullopt;
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
}

bool WriteTextFile(const std::filesystem::path& file, std::string_view content, std::string* error) {
  const std::filesystem::path temporary = TemporaryNameFor(file);
  FileDescriptor descriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (descriptor.Get() < 0) {
    return Fail(error, "cannot write " + file.string() + ": " + ErrnoText(errno));
  }
  // The code comes in as an argument because unlink may overwrite errno.
  const auto abandon = [&](int code) {
    ::unlink(temporary.c_str());
    return Fail(error, "cannot write " + file.string() + ": " + ErrnoText(code));
  };
  // Synced before the rename; otherwise a crash could leave the file's name on content that never
  // reached the disk.
  if (!WriteAll(descriptor.Get(), content) || ::fsync(descriptor.Get()) != 0) {
    return abandon(errno);
  }
  if (const int code = descriptor.Close(); code != 0) {
    return abandon(code);
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    return abandon(errno);
  }
  SyncFolder(file);
  return true;
}

void RemoveAbandonedTemporaries(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::string fileName = file.filename().string();
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const pid_t writer = WriterOf(it->path().filename().string(), fileName);
    std::error_code ignored;  // a temporary that cannot be removed is tried again at the next start
    // This process's own temporaries are skipped, as another thread may be writing one.
    if (writer != 0 && writer != ::getpid() && !ProcessRuns(writer)) std::filesystem::remove(it->path(), ignored);
  }
}

}  // namespace engine
