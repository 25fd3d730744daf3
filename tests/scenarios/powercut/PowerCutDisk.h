#pragma once
// The disk a power cut leaves, rebuilt from recorded file operations. A sync of a file keeps
// what it held then (and its creation: the file systems we run on, ext4 and xfs, log a new file's
// name with its first sync); a sync of the folder keeps its creations and deletions. Anything not
// yet kept that way may or may not have reached the disk, each write on its own, in any subset.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/scenarios/powercut/FileOpRecorder.h"

namespace powercut {

using Files = std::map<std::string, std::string>;  // name → content

class PowerCutDisk {
 public:
  // The disk as it is before the first operation: `files`, all of them synced.
  explicit PowerCutDisk(const Files& files);

  // Takes the next recorded operation.
  void Apply(const FileOp& op);
  // Operations taken that a cut could still lose.
  size_t Unsynced() const { return pending_.size(); }
  // The disk after a cut now that kept exactly the unsynced operations whose bit is set in
  // `kept` (bit i: the i-th unsynced one).
  Files AfterCut(const std::vector<bool>& kept) const;

 private:
  using Inode = size_t;
  struct Pending {
    FileOp op;
    Inode inode;
  };
  static void ApplyTo(std::string& content, const FileOp& op);

  std::vector<std::string> live_;           // content by inode, as the process sees it
  std::map<std::string, Inode> liveNames_;  // the folder as the process sees it
  std::map<Inode, std::string> kept_;       // synced content by inode
  std::map<std::string, Inode> keptNames_;  // the folder as synced
  std::vector<Pending> pending_;
};

}  // namespace powercut
