#pragma once
// A level as its author sees it: the tokens of the ASCII map on the cells of the play plane, the
// map's frame, and the settings lines. The same letters as scripts/levels/levels.txt, so that a
// level moves between the map file and the editor without loss.
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace zelvorn_editor {

// The cells a map's tokens stand for, by what an author places.
enum class Piece { Cube, Start, Kill, Win, Gold, Magnet, Multiplier, SlowMotion, Arrows };

char LetterOf(Piece piece);
// The piece a script names ("cube", "start", "kill", "win", "gold", "magnet", "multiplier",
// "slowmotion", "arrows"); nullopt for any other word.
std::optional<Piece> PieceNamed(const std::string& word);

struct GridCell {
  int x = 0;
  int y = 0;
  auto operator<=>(const GridCell&) const = default;
};

// The rectangle the map shows, world cells, inclusive.
struct MapFrame {
  GridCell min;
  GridCell max;
  auto operator<=>(const MapFrame&) const = default;
};

struct EditorLevel {
  // Cells a coordinate may reach: the plane is large, not endless.
  static constexpr int kPlaneLimit = 64;

  int number = 1;                 // the level's place in the level list: its template is named "Level N"
  std::string title;              // the words after "level N" in the map file
  std::optional<MapFrame> frame;  // grows to hold every placed cell; empty for a new level
  // Token letters per cell, keyed (y, x) so that iteration runs rows bottom-up, left to right,
  // the order the template lists its objects in. A cube or start letter comes first.
  std::map<std::pair<int, int>, std::string> tokens;
  std::optional<double> hop;        // seconds between hops; the level default 0.7 when unset
  std::optional<double> countdown;  // seconds, when the level has the countdown mode
  std::optional<int> blocks;        // the block budget, when the level has that mode

  bool operator==(const EditorLevel&) const = default;

  std::string TokenAt(GridCell cell) const;  // "." for an empty cell
  std::optional<GridCell> StartCell() const;

  // Each throws EditorError, naming the cell, and changes nothing when refused.
  void Place(Piece piece, GridCell cell);
  void Erase(GridCell cell);
  void Move(GridCell from, GridCell to);
  // Puts a whole map token on a cell, as the map file holds it.
  void PutToken(GridCell cell, const std::string& token);

 private:
  void CheckOnPlane(GridCell cell) const;
  void Grow(GridCell cell);
};

std::string Describe(GridCell cell);  // "(3, 4)"

}  // namespace zelvorn_editor
