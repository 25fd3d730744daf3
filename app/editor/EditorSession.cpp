/*
 * Keeps undo and redo as two stacks of whole levels, with the current level held outside both.
 * Undo and Redo move it onto one stack and take the top of the other.
 */
#include "app/editor/EditorSession.h"

#include "app/editor/EditorError.h"

namespace zelvorn_editor {

void EditorSession::Change(const std::function<void(EditorLevel&)>& change) {
  EditorLevel changed = level_;
  change(changed);
  if (changed == level_) return;  // nothing to undo later
  undo_.push_back(std::move(level_));
  level_ = std::move(changed);
  // A new edit starts another branch, so the undone levels no longer follow from it.
  redo_.clear();
  unsaved_ = true;
}

void EditorSession::Undo() {
  if (undo_.empty()) throw EditorError("nothing to undo");
  redo_.push_back(std::move(level_));
  level_ = std::move(undo_.back());
  undo_.pop_back();
  unsaved_ = true;
}

void EditorSession::Redo() {
  if (redo_.empty()) throw EditorError("nothing to redo");
  undo_.push_back(std::move(level_));
  level_ = std::move(redo_.back());
  redo_.pop_back();
  unsaved_ = true;
}

}  // namespace zelvorn_editor
