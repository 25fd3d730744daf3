#pragma once
// The level map file, scripts/levels/levels.txt: "level N title", the settings lines ("origin X
// Y", "hop S", "countdown S", "blocks N"), then "map", one line of tokens per row, the top row
// first, and "end". ";" starts a comment. scripts/make-levels.py reads the same form.
#include <string>
#include <vector>

#include "app/editor/EditorLevel.h"

namespace zelvorn_editor {

// Every level of the file in order, numbered from 1. Throws EditorError naming `fileName` and
// the line.
std::vector<EditorLevel> ReadAsciiLevels(const std::string& text, const std::string& fileName);

// One level's block, from "level" to "end": columns padded to their widest token, two spaces
// apart. Reading it back gives the same level. Throws EditorError for a level with no cell.
std::string WriteAsciiLevel(const EditorLevel& level);

}  // namespace zelvorn_editor
