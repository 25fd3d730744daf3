#pragma once
// Editor actions as lines of text, one per line, so that a level can be drawn, checked and saved
// without a window:
//   place KIND X Y        KIND: cube start kill win gold magnet multiplier slowmotion arrows
//   erase X Y             move X Y TO_X TO_Y
//   set hop S             set countdown S|off     set blocks N|off
//   set number N          set title WORDS
//   undo                  redo                    new
//   import MAPFILE [N]    the level N (default 1) of a map file in the levels.txt form
//   open TEMPLATE         a level template, as the editor or the map tool wrote it
//   save FILE             the level template, atomically, keeping FILE.bak of the file it replaces
//   export FILE           the level's block in the map form
//   append MAPFILE        the level's block at the end of a map file's list, numbered after its last
//   check                 the checker's verdict, with the winning path's cells
// Blank lines and lines starting with ';' are skipped.
#include <iosfwd>
#include <string>

#include "app/editor/EditorSession.h"
#include "app/editor/LevelChecker.h"

namespace zelvorn_editor {

// Runs one line; returns what it prints: the verdict after a change or a check, the file after
// a save or an export. Throws EditorError for a line it cannot run, having changed nothing.
std::string RunScriptLine(EditorSession& session, LevelChecker& checker, const std::string& line);

// Runs every line of `script`: one output line each on `out`, "NAME:LINE: error: ..." on `err`
// for a refused one, which changes nothing and does not stop the run. 0 when no line was refused.
int RunScript(std::istream& script, const std::string& scriptName, EditorSession& session, LevelChecker& checker,
              std::ostream& out, std::ostream& err);

}  // namespace zelvorn_editor
