/*
 * Two views of the folder are kept side by side, what the process sees and what has been synced,
 * joined by inode numbers that index live_. Apply changes the live view and queues the operation
 * in pending_; a sync moves its effect to the kept view and takes it off the queue. AfterCut
 * replays a chosen part of the queue over a copy of the kept view. Numbers are not reused, so a
 * file deleted and created again under one name stays two files.
 */
#include "tests/scenarios/powercut/PowerCutDisk.h"

#include <algorithm>

namespace powercut {

PowerCutDisk::PowerCutDisk(const Files& files) {
  for (const auto& [name, content] : files) {
    liveNames_[name] = keptNames_[name] = live_.size();
    kept_[live_.size()] = content;
    live_.push_back(content);
  }
}

void PowerCutDisk::ApplyTo(std::string& content, const FileOp& op) {
  if (op.kind == FileOp::Kind::Truncate) {
    content.resize(op.offset);
  } else if (op.kind == FileOp::Kind::Write) {
    // A write past the end fills the gap with zeros: 2 bytes at offset 6 of a 4-byte file make it
    // 8 long, with bytes 4 and 5 zero.
    if (content.size() < op.offset + op.bytes.size()) content.resize(op.offset + op.bytes.size());
    std::copy(op.bytes.begin(), op.bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(op.offset));
  }
}

void PowerCutDisk::Apply(const FileOp& op) {
  switch (op.kind) {
    case FileOp::Kind::Create:
      liveNames_[op.name] = live_.size();
      live_.emplace_back();
      pending_.push_back({op, liveNames_[op.name]});
      return;
    case FileOp::Kind::Write:
    case FileOp::Kind::Truncate: {
      // at() throws for a name that was neither in the starting files nor created since.
      const Inode inode = liveNames_.at(op.name);
      ApplyTo(live_[inode], op);
      pending_.push_back({op, inode});
      return;
    }
    case FileOp::Kind::Delete: {
      const Inode inode = liveNames_.at(op.name);
      liveNames_.erase(op.name);
      pending_.push_back({op, inode});
      return;
    }
    case FileOp::Kind::Sync: {
      const Inode inode = liveNames_.at(op.name);
      kept_[inode] = live_[inode];
      std::erase_if(pending_, [&](const Pending& p) {
        // Deletions stay queued, as removing a name waits for the folder's sync.
        if (p.inode != inode || p.op.kind == FileOp::Kind::Delete) return false;
        if (p.op.kind == FileOp::Kind::Create) keptNames_[p.op.name] = inode;
        return true;
      });
      return;
    }
    case FileOp::Kind::SyncFolder:
      std::erase_if(pending_, [&](const Pending& p) {
        if (p.op.kind == FileOp::Kind::Create) {
          keptNames_[p.op.name] = p.inode;
        } else if (p.op.kind == FileOp::Kind::Delete) {
          // The name may already belong to a newer file: delete inode 0, create the name again as
          // inode 1 and sync it, and this older deletion must not remove inode 1.
          if (keptNames_.contains(p.op.name) && keptNames_[p.op.name] == p.inode) keptNames_.erase(p.op.name);
        } else {
          return false;
        }
        return true;
      });
      return;
    case FileOp::Kind::Report:
      return;
  }
}

Files PowerCutDisk::AfterCut(const std::vector<bool>& kept) const {
  std::map<std::string, Inode> names = keptNames_;
  std::map<Inode, std::string> content = kept_;
  for (size_t i = 0; i < pending_.size(); ++i) {
    // `kept` needs at least Unsynced() entries, as the index is not checked.
    if (!kept[i]) continue;
    const Pending& p = pending_[i];
    if (p.op.kind == FileOp::Kind::Create) {
      names[p.op.name] = p.inode;
    } else if (p.op.kind == FileOp::Kind::Delete) {
      if (names.contains(p.op.name) && names[p.op.name] == p.inode) names.erase(p.op.name);
    } else {
      ApplyTo(content[p.inode], p.op);
    }
  }
  Files files;
  // A name whose creation was kept but whose writes were lost gets an empty file. Content whose
  // name was lost is left out.
  for (const auto& [name, inode] : names) files[name] = content[inode];
  return files;
}

}  // namespace powercut
