#pragma once
// The launch counter file: one line, the number of launches so far in decimal, then a line feed.
#include <cstdint>
#include <filesystem>

// Reads the count in `file`, adds one, writes the new count back and returns it. A missing
// file, or a first line that is empty, negative or not a 32-bit integer, counts as 0; a count that
// cannot grow any more starts again: the next launch is 1. When the file exists but cannot be read, this launch
// counts as the first and the file is left alone (a count that could not be read is never
// overwritten); when it cannot be written, the new count is still returned. Each of these
// logs one error line. Temporary files of a write killed half-way are removed first.
int32_t NextSessionNumber(const std::filesystem::path& file);
