#pragma once
// What the editor refuses: a line it cannot read, a change the level cannot take, a file it
// cannot load or write. The message names the line, the cell or the file; the level is unchanged.
#include <stdexcept>

namespace zelvorn_editor {

class EditorError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zelvorn_editor
