/*
 * Holds the rules for what a cell may contain. Place and Move work out a token and pass it to
 * PutToken, which checks it against the plane, the letters, the floor row and the single start
 * cell before storing it. An empty cell has no entry in `tokens`; "." is only how it is read and
 * written. The frame grows with each stored cell and is not shrunk by Erase or Move.
 */
#include "app/editor/EditorLevel.h"

#include <algorithm>
#include <array>

#include "app/editor/EditorError.h"

namespace zelvorn_editor {

namespace {

struct PieceName {
  Piece piece;
  const char* word;
  char letter;
};

// LetterOf uses the search result without testing for a miss, so every Piece needs a row here. A
// new letter must also be added to the list in PutToken.
constexpr std::array<PieceName, 9> kPieces{{{Piece::Cube, "cube", '#'},
                                            {Piece::Start, "start", 'S'},
                                            {Piece::Kill, "kill", 'X'},
                                            {Piece::Win, "win", 'W'},
                                            {Piece::Gold, "gold", 'g'},
                                            {Piece::Magnet, "magnet", 'M'},
                                            {Piece::Multiplier, "multiplier", 'U'},
                                            {Piece::SlowMotion, "slowmotion", 'L'},
                                            {Piece::Arrows, "arrows", 'A'}}};

// The start cell is a cube too, so both letters share the rules on coming first and staying off
// row 0.
bool IsCubeLetter(char letter) { return letter == '#' || letter == 'S'; }

std::pair<int, int> Key(GridCell cell) { return {cell.y, cell.x}; }

}  // namespace

char LetterOf(Piece piece) {
  return std::find_if(kPieces.begin(), kPieces.end(), [&](const PieceName& p) { return p.piece == piece; })->letter;
}

std::optional<Piece> PieceNamed(const std::string& word) {
  for (const PieceName& p : kPieces)
    if (word == p.word) return p.piece;
  return std::nullopt;
}

std::string Describe(GridCell cell) { return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; }

std::string EditorLevel::TokenAt(GridCell cell) const {
  auto it = tokens.find(Key(cell));
  return it == tokens.end() ? "." : it->second;
}

std::optional<GridCell> EditorLevel::StartCell() const {
  // Looking at the first letter is enough because PutToken lets 'S' stand nowhere else. The key is
  // (y, x), so it is swapped back: key (4, 3) is the cell (3, 4).
  for (const auto& [key, token] : tokens)
    if (token.front() == 'S') return GridCell{key.second, key.first};
  return std::nullopt;
}

void EditorLevel::CheckOnPlane(GridCell cell) const {
  // The limit itself is allowed: 64 and -64 pass, 65 is refused.
  if (std::abs(cell.x) > kPlaneLimit || std::abs(cell.y) > kPlaneLimit)
    throw EditorError("the cell " + Describe(cell) + " is off the plane (coordinates reach " +
                      std::to_string(kPlaneLimit) + " either way)");
}

// The first cell becomes a frame of one cell. From (0, 0), adding (3, 4) and then (-1, 2) gives
// min (-1, 0) and max (3, 4).
void EditorLevel::Grow(GridCell cell) {
  if (!frame) {
    frame = MapFrame{cell, cell};
    return;
  }
  frame->min = {std::min(frame->min.x, cell.x), std::min(frame->min.y, cell.y)};
  frame->max = {std::max(frame->max.x, cell.x), std::max(frame->max.y, cell.y)};
}

void EditorLevel::PutToken(GridCell cell, const std::string& token) {
  CheckOnPlane(cell);
  // Clearing a cell still grows the frame, so the empty margin of a map counts as part of the
  // rectangle it shows.
  if (token == ".") {
    tokens.erase(Key(cell));
    Grow(cell);
    return;
  }
  const std::string letters = "#SXWgMULA";
  for (size_t i = 0; i < token.size(); ++i) {
    if (letters.find(token[i]) == std::string::npos)
      throw EditorError("unknown letter '" + std::string(1, token[i]) + "' in \"" + token + "\" at " + Describe(cell));
    // find gives the first position of the letter, so a different index means a repeat: in "gg"
    // the second g is at 1 but is found at 0.
    if (token.find(token[i]) != i)
      throw EditorError("the letter '" + std::string(1, token[i]) + "' twice in \"" + token + "\" at " +
                        Describe(cell));
    // This also refuses "#S", since a cell holds one cube letter at most.
    if (i > 0 && IsCubeLetter(token[i]))
      throw EditorError("\"" + token + "\" at " + Describe(cell) + ": a cube letter must come first");
  }
  if (IsCubeLetter(token.front()) && cell.y == 0)
    throw EditorError("a cube on row 0 at " + Describe(cell) + ": row 0 is the floor and takes no cube");
  if (token.front() == 'S') {
    const std::optional<GridCell> start = StartCell();
    // The start's own cell is let through, so its token can be rewritten with more letters, such
    // as "S" to "Sg".
    if (start && *start != cell)
      throw EditorError("two start cells: the start cell is already at " + Describe(*start) +
                        "; erase or move it first");
  }
  // Stored only after every check has passed, which is what leaves the level unchanged on a
  // refusal.
  tokens[Key(cell)] = token;
  Grow(cell);
}

// Cube letters go to the front and replace each other, other letters go to the end: gold on "#"
// gives "#g", start on "#g" gives "Sg", and cube on "Xg" gives "#Xg".
void EditorLevel::Place(Piece piece, GridCell cell) {
  const char letter = LetterOf(piece);
  std::string token = TokenAt(cell);
  if (token == ".") token.clear();
  if (token.find(letter) != std::string::npos)
    throw EditorError("the cell " + Describe(cell) + " already holds '" + std::string(1, letter) + "'");
  if (IsCubeLetter(letter)) {
    if (!token.empty() && IsCubeLetter(token.front())) token.erase(0, 1);  // a cube becomes the start, or back
    token.insert(token.begin(), letter);
  } else {
    token.push_back(letter);
  }
  PutToken(cell, token);
}

void EditorLevel::Erase(GridCell cell) {
  CheckOnPlane(cell);
  // The map's erase returns how many entries it removed, so 0 means the cell was already empty.
  if (!tokens.erase(Key(cell))) throw EditorError("the cell " + Describe(cell) + " is empty: nothing to erase");
}

void EditorLevel::Move(GridCell from, GridCell to) {
  CheckOnPlane(from);
  CheckOnPlane(to);
  const std::string token = TokenAt(from);
  if (token == ".") throw EditorError("the cell " + Describe(from) + " is empty: nothing to move");
  if (TokenAt(to) != "." && from != to)
    throw EditorError("the cell " + Describe(to) + " is taken by \"" + TokenAt(to) + "\"; erase it first");
  EditorLevel moved = *this;
  // The old cell must be emptied before PutToken runs, or moving the start would be refused as a
  // second start cell.
  moved.tokens.erase(Key(from));
  moved.PutToken(to, token);  // refuses a cube onto row 0 and leaves this level as it was
  *this = std::move(moved);
}

}  // namespace zelvorn_editor
