/*
 * The C library calls defined here run the real function and, while a recording is on, append a
 * FileOp describing what succeeded. open64 ties a descriptor to a recorded name, the write,
 * truncate and sync calls look the name up by descriptor, and close drops it, so a descriptor
 * opened before StartRecording passes through unrecorded. Apart from close, a recorded call holds
 * one mutex across both the real call and the append, which keeps the list in the order the calls
 * took effect.
 */
#include "tests/scenarios/powercut/FileOpRecorder.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <map>
#include <mutex>

namespace powercut {
namespace {

template <typename Function>
Function* Real(const char* name) {
  // RTLD_NEXT searches the libraries after this program; calling the function by its plain name
  // would come back to the definition below and recurse. The cast is unchecked, so Function must
  // match the C signature.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

struct Recording {
  std::mutex mutex;
  // Atomic because the file calls read it before locking, which spares them the mutex outside a
  // recording. The other members are guarded by the mutex.
  std::atomic<bool> on{false};
  std::string folder;  // with a trailing slash
  std::string prefix;
  std::map<int, std::string> names;  // open descriptors of recorded files; "" for the folder
  std::vector<FileOp> ops;
};

Recording& TheRecording() {
  // Built on first use, so a file call made during another file's static initialisation still
  // finds it constructed.
  static Recording recording;
  return recording;
}

// The recorded name `path` stands for: a store file's name, "" for the folder, nothing otherwise.
bool RecordedName(const Recording& r, const char* path, std::string& name) {
  std::string full = path;
  if (full + "/" == r.folder || full == r.folder) {
    name.clear();
    return true;
  }
  // The match is on text alone, so a path must be spelled as the recording's folder was. With
  // folder "/d/" and prefix "prefs", "/d/prefs-wal" gives "prefs-wal", while "/d/sub/prefs" fails
  // on the slash. After a false return `name` may hold the rejected text.
  if (full.rfind(r.folder, 0) != 0) return false;
  name = full.substr(r.folder.size());
  return name.rfind(r.prefix, 0) == 0 && name.find('/') == std::string::npos;
}

void Add(Recording& r, FileOp op) { r.ops.push_back(std::move(op)); }

}  // namespace

void StartRecording(const std::filesystem::path& folder, const std::string& prefix) {
  Recording& r = TheRecording();
  const std::lock_guard lock(r.mutex);
  r.folder = folder.string() + "/";
  r.prefix = prefix;
  r.names.clear();
  r.ops.clear();
  r.on = true;
}

void RecordReport(const std::string& key, const std::string& kind, const std::string& value) {
  Recording& r = TheRecording();
  const std::lock_guard lock(r.mutex);
  // Taking the file calls' mutex places the report after the operations already recorded and
  // before later ones.
  if (r.on) Add(r, {FileOp::Kind::Report, key, 0, kind, value});
}

std::vector<FileOp> StopRecording() {
  Recording& r = TheRecording();
  const std::lock_guard lock(r.mutex);
  r.on = false;
  r.names.clear();
  return std::move(r.ops);
}

}  // namespace powercut

using powercut::FileOp;
using powercut::TheRecording;

extern "C" {

int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  static auto* real = powercut::Real<int(const char*, int, ...)>("open64");
  auto& r = TheRecording();
  if (!r.on) return real(path, flags, mode);
  const std::lock_guard lock(r.mutex);
  std::string name;
  if (!powercut::RecordedName(r, path, name)) return real(path, flags, mode);
  // Asked before the real open, because afterwards a file made by O_CREAT would look as if it had
  // been there.
  const bool existed = ::access(path, F_OK) == 0;
  const int fd = real(path, flags, mode);
  if (fd < 0) return fd;
  // The folder's descriptor is kept too, under "", so that a later fsync on it becomes a
  // SyncFolder.
  r.names[fd] = name;
  if (!name.empty() && !existed) powercut::Add(r, {FileOp::Kind::Create, name});
  // A new file gives just a Create even with O_TRUNC, since it starts empty; an existing one gives
  // a Truncate to 0.
  if (!name.empty() && existed && (flags & O_TRUNC)) powercut::Add(r, {FileOp::Kind::Truncate, name, 0});
  return fd;
}

int close(int fd) {
  static auto* real = powercut::Real<int(int)>("close");
  auto& r = TheRecording();
  if (r.on) {
    const std::lock_guard lock(r.mutex);
    // Forgotten before the real close: once that returns, another thread's open may get the same
    // number, and a late erase would remove its entry.
    r.names.erase(fd);
  }
  return real(fd);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset) {
  static auto* real = powercut::Real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
  auto& r = TheRecording();
  if (!r.on) return real(fd, buffer, count, offset);
  const std::lock_guard lock(r.mutex);
  const ssize_t written = real(fd, buffer, count, offset);
  const auto found = r.names.find(fd);
  // The returned count decides what is recorded: of 4096 bytes asked and 1000 written, the 1000
  // are kept. A failure, -1, leaves no trace.
  if (written > 0 && found != r.names.end() && !found->second.empty())
    powercut::Add(r, {FileOp::Kind::Write, found->second, static_cast<uint64_t>(offset),
                      std::string(static_cast<const char*>(buffer), static_cast<size_t>(written))});
  return written;
}

ssize_t write(int fd, const void* buffer, size_t count) {
  static auto* real = powercut::Real<ssize_t(int, const void*, size_t)>("write");
  auto& r = TheRecording();
  if (!r.on) return real(fd, buffer, count);
  const std::lock_guard lock(r.mutex);
  const auto found = r.names.find(fd);
  if (found == r.names.end() || found->second.empty()) return real(fd, buffer, count);
  // Read before the real write, which moves the position past the bytes it wrote.
  const off64_t offset = ::lseek64(fd, 0, SEEK_CUR);
  const ssize_t written = real(fd, buffer, count);
  if (written > 0)
    powercut::Add(r, {FileOp::Kind::Write, found->second, static_cast<uint64_t>(offset),
                      std::string(static_cast<const char*>(buffer), static_cast<size_t>(written))});
  return written;
}

int ftruncate64(int fd, off64_t length) {
  static auto* real = powercut::Real<int(int, off64_t)>("ftruncate64");
  auto& r = TheRecording();
  if (!r.on) return real(fd, length);
  const std::lock_guard lock(r.mutex);
  const int result = real(fd, length);
  const auto found = r.names.find(fd);
  if (result == 0 && found != r.names.end() && !found->second.empty())
    powercut::Add(r, {FileOp::Kind::Truncate, found->second, static_cast<uint64_t>(length)});
  return result;
}

namespace {
int RecordedSync(int fd, int (*real)(int)) {
  auto& r = TheRecording();
  if (!r.on) return real(fd);
  const std::lock_guard lock(r.mutex);
  const int result = real(fd);
  const auto found = r.names.find(fd);
  // A failed sync is left out, because PowerCutDisk takes a recorded one as proof that the
  // contents were kept.
  if (result == 0 && found != r.names.end())
    powercut::Add(
        r, found->second.empty() ? FileOp{FileOp::Kind::SyncFolder, ""} : FileOp{FileOp::Kind::Sync, found->second});
  return result;
}
}  // namespace

int fdatasync(int fd) {
  static auto* real = powercut::Real<int(int)>("fdatasync");
  return RecordedSync(fd, real);
}

int fsync(int fd) {
  static auto* real = powercut::Real<int(int)>("fsync");
  return RecordedSync(fd, real);
}

int unlink(const char* path) {
  static auto* real = powercut::Real<int(const char*)>("unlink");
  auto& r = TheRecording();
  if (!r.on) return real(path);
  const std::lock_guard lock(r.mutex);
  const int result = real(path);
  std::string name;
  // RecordedName compares strings without touching the disk, so it still works once the file is
  // gone.
  if (result == 0 && powercut::RecordedName(r, path, name) && !name.empty())
    powercut::Add(r, {FileOp::Kind::Delete, name});
  return result;
}

}  // extern "C"
