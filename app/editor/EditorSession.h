#pragma once
// The level being edited and its history: every change is undoable, and a refused change leaves
// both the level and the history as they were.
#include <functional>
#include <vector>

#include "app/editor/EditorLevel.h"

namespace zelvorn_editor {

class EditorSession {
 public:
  explicit EditorSession(EditorLevel level = {}) : level_(std::move(level)) {}

  const EditorLevel& Level() const { return level_; }
  // True from a change until the next MarkSaved.
  bool Unsaved() const { return unsaved_; }
  void MarkSaved() { unsaved_ = false; }

  // Runs `change` on a copy and keeps it only when it returns without throwing.
  void Change(const std::function<void(EditorLevel&)>& change);
  // Throw EditorError when there is nothing to undo or redo.
  void Undo();
  void Redo();

 private:
  EditorLevel level_;
  std::vector<EditorLevel> undo_;
  std::vector<EditorLevel> redo_;
  bool unsaved_ = false;
};

}  // namespace zelvorn_editor
