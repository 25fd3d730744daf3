/*
 * Converts between the text form of levels and EditorLevel, in both directions. Reading goes line
 * by line with a switch between settings and map rows; rows are only stored at first, and put into
 * the grid once the whole text is read. Writing takes a level's frame and prints the settings that
 * are set, then the map in aligned columns. Both sides share the default origin (0, 1) and print
 * the highest row first, so a change to one needs the same change in the other.
 */
#include "app/editor/AsciiMap.h"

#include <algorithm>
#include <sstream>

#include "app/editor/EditorError.h"
#include "app/editor/NumberWord.h"

namespace zelvorn_editor {

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Good for one text only: line count, map state and levels carry on from line to line, and Read
// moves the levels out. levels_, rows_ and origins_ grow together, one entry per "level" line, and
// share an index.
class MapReader {
 public:
  explicit MapReader(std::string fileName) : fileName_(std::move(fileName)) {}

  std::vector<EditorLevel> Read(const std::string& text) {
    std::istringstream in(text);
    for (std::string raw; std::getline(in, raw);) {
      ++lineNumber_;
      // Drops everything from the first ';' on; without one, find returns npos and the whole line
      // is kept. Lines left blank are skipped, inside a map too, so a blank line does not make an
      // empty row.
      const std::vector<std::string> words = Words(raw.substr(0, raw.find(';')));
      if (!words.empty()) ReadLine(words);
    }
    if (inMap_) Fail("the map of level " + std::to_string(levels_.size()) + " has no \"end\" line");
    // Waits until the end because a row's height depends on how many rows follow it, and an
    // "origin" line may also come after the map.
    for (size_t i = 0; i < levels_.size(); ++i) Place(levels_[i], rows_[i]);
    return std::move(levels_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw EditorError(fileName_ + ":" + std::to_string(lineNumber_) + ": " + what);
  }

  void ReadLine(const std::vector<std::string>& words) {
    if (inMap_) {
      // Only a line holding this single word closes the map; any other line, even one that looks
      // like a setting, is a row of cells.
      if (words == std::vector<std::string>{"end"})
        inMap_ = false;
      else
        rows_.back().push_back(words);
      return;
    }
    if (words[0] == "level") {
      EditorLevel level;
      // Counts from 1 whatever the file says: a first line "level 7 Two towers" gives level 1,
      // titled "Two towers".
      level.number = static_cast<int>(levels_.size()) + 1;
      // "level N title": the number is the level's place in the file, written back as it is.
      for (size_t i = 2; i < words.size(); ++i) level.title += (i > 2 ? " " : "") + words[i];
      levels_.push_back(level);
      rows_.emplace_back();
      origins_.push_back(GridCell{0, 1});
      return;
    }
    // Also guards the back() calls below, which need at least one level.
    if (levels_.empty()) Fail("a setting before the first 'level' line");
    EditorLevel& level = levels_.back();
    if (words[0] == "map") {
      inMap_ = true;
    } else if (words[0] == "origin" && words.size() == 3) {
      // The cast cuts off a fraction, so "2.7" is read as 2.
      origins_.back() = GridCell{static_cast<int>(Number(words[1])), static_cast<int>(Number(words[2]))};
    } else if (words[0] == "hop" && words.size() == 2) {
      level.hop = Number(words[1]);
    } else if (words[0] == "countdown" && words.size() == 2) {
      level.countdown = Number(words[1]);
    } else if (words[0] == "blocks" && words.size() == 2) {
      level.blocks = static_cast<int>(Number(words[1]));
    } else {
      // Settings with the wrong number of words end up here too, such as "hop" without a value.
      // The line is rebuilt from its words, so the message shows it without its comment.
      std::string line;
      for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
      Fail("unknown line \"" + line + "\"");
    }
  }

  double Number(const std::string& word) const {
    const std::optional<double> value = FiniteNumber(word);
    if (!value) Fail("\"" + word + "\" is not a number");
    return *value;
  }

  void Place(EditorLevel& level, const std::vector<std::vector<std::string>>& rows) {
    const GridCell origin = origins_[static_cast<size_t>(level.number - 1)];
    try {
      for (size_t depth = 0; depth < rows.size(); ++depth) {
        // The last row written is the lowest. With three rows and origin y 1, depth 0 takes
        // rows[2] for y 1, and depth 2 takes rows[0] for y 3.
        const std::vector<std::string>& row = rows[rows.size() - 1 - depth];
        for (size_t column = 0; column < row.size(); ++column)
          level.PutToken({origin.x + static_cast<int>(column), origin.y + static_cast<int>(depth)}, row[column]);
      }
    } catch (const EditorError& e) {
      // By now the line counter stands at the end of the text, so the message names the level
      // instead of a line.
      throw EditorError(fileName_ + ": level " + std::to_string(level.number) + ": " + e.what());
    }
  }

  std::string fileName_;
  int lineNumber_ = 0;
  bool inMap_ = false;
  std::vector<EditorLevel> levels_;
  std::vector<std::vector<std::vector<std::string>>> rows_;
  std::vector<GridCell> origins_;
};

// The shortest text that reads back as the same number, as the map file writes it ("30", "0.6").
std::string NumberText(double value) {
  std::ostringstream out;
  // Fifteen digits keep 0.6 as "0.6"; seventeen would print 0.59999999999999998.
  out.precision(15);
  out << value;
  return out.str();
}

}  // namespace

std::vector<EditorLevel> ReadAsciiLevels(const std::string& text, const std::string& fileName) {
  return MapReader(fileName).Read(text);
}

std::string WriteAsciiLevel(const EditorLevel& level) {
  // The frame gives the bounds for all loops below, so a level without one is refused before
  // anything is written.
  if (!level.frame) throw EditorError("level " + std::to_string(level.number) + " has no cell to write");
  const MapFrame& f = *level.frame;
  std::ostringstream out;
  out << "level " << level.number << (level.title.empty() ? "" : "  " + level.title) << '\n';
  // Left out at (0, 1), which the reader assumes when there is no "origin" line.
  if (f.min != GridCell{0, 1}) out << "origin " << f.min.x << ' ' << f.min.y << '\n';
  if (level.hop) out << "hop " << NumberText(*level.hop) << '\n';
  if (level.countdown) out << "countdown " << NumberText(*level.countdown) << '\n';
  if (level.blocks) out << "blocks " << *level.blocks << '\n';
  out << "map\n";
  std::vector<size_t> widths;
  for (int x = f.min.x; x <= f.max.x; ++x) {
    // Each column is as wide as its longest token, and at least 1.
    size_t widest = 1;
    for (int y = f.min.y; y <= f.max.y; ++y) widest = std::max(widest, level.TokenAt({x, y}).size());
    widths.push_back(widest);
  }
  // From the top down, the order in which Place expects the rows.
  for (int y = f.max.y; y >= f.min.y; --y) {
    std::string line;
    for (int x = f.min.x; x <= f.max.x; ++x) {
      const std::string token = level.TokenAt({x, y});
      line += token;
      // Fills up to the column width plus a gap of two: a one-character token in a column of width
      // 3 is followed by 3 - 1 + 2 = 4 spaces. The last column gets none, so no line ends in
      // padding.
      if (x < f.max.x) line += std::string(widths[static_cast<size_t>(x - f.min.x)] - token.size() + 2, ' ');
    }
    out << line << "\n";
  }
  out << "end\n";
  return out.str();
}

}  // namespace zelvorn_editor
