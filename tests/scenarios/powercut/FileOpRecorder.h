#pragma once
// Records, in order, every change this process makes to the files of one store in one folder
// (creations, writes, truncations, syncs, deletions, and syncs of the folder itself), and the
// writes the game reports stored, as they happen. It takes the place of the C library's file
// calls in the test program: SQLite reaches them through this program's own definitions.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace powercut {

struct FileOp {
  enum class Kind { Create, Write, Truncate, Sync, SyncFolder, Delete, Report };
  FileOp(Kind kind, std::string name, uint64_t offset = 0, std::string bytes = {}, std::string value = {})
      : kind(kind), name(std::move(name)), offset(offset), bytes(std::move(bytes)), value(std::move(value)) {}
  Kind kind;
  std::string name;     // the file's name in the folder; for Report, the key
  uint64_t offset = 0;  // Write: where; Truncate: the new size
  std::string bytes;    // Write: what; Report: the kind ("int", "float", "string", "delete")
  std::string value;    // Report: the value as the trace writes it
};

// Starts recording the files in `folder` whose names begin with `prefix`; one recording at a time.
void StartRecording(const std::filesystem::path& folder, const std::string& prefix);
// A write the game reported stored, in its place among the file operations.
void RecordReport(const std::string& key, const std::string& kind, const std::string& value);
// Ends the recording and gives its operations in order.
std::vector<FileOp> StopRecording();

}  // namespace powercut
