/*
 * Turns lines of text into edits of an EditorSession. RunScript reads the lines and reports each
 * outcome, and RunScriptLine picks the action from the first word. Actions that change the level
 * go through EditorSession::Change, Undo or Redo and then fall to the checker at the end, so they
 * print a fresh verdict; save, export and append return early with the file's name instead. Words
 * are parsed before the session is touched, so a badly formed line leaves level and history alone.
 */
#include "app/editor/EditorScript.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/editor/AsciiMap.h"
#include "app/editor/EditorError.h"
#include "app/editor/LevelTemplate.h"
#include "app/editor/NumberWord.h"
#include "app/editor/SaveWithBackup.h"
#include "app/editor/TemplateLevel.h"
#include "engine/storage/TextFile.h"

namespace zelvorn_editor {

namespace {

using Words = std::vector<std::string>;

// Any run of whitespace separates words, and a trailing carriage return is dropped with it.
Words Split(const std::string& line) {
  std::istringstream in(line);
  Words words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The count includes the action word itself, so "erase X Y" is 3.
void Expect(const Words& words, size_t count, const char* form) {
  if (words.size() != count) throw EditorError(std::string("expected \"") + form + "\"");
}

int Whole(const std::string& word) {
  const std::optional<int> value = WholeNumber(word);
  if (!value) throw EditorError("\"" + word + "\" is not a whole number");
  return *value;
}

double Seconds(const std::string& word) {
  const std::optional<double> value = FiniteNumber(word);
  // Accepts values above 0 up to and including 1000000.
  if (!value || !(*value > 0) || *value > 1e6) throw EditorError("\"" + word + "\" is not a number of seconds above 0");
  return *value;
}

// Reads two words without a bounds check, so callers run Expect first.
GridCell CellAt(const Words& words, size_t first) { return {Whole(words[first]), Whole(words[first + 1])}; }

void SetValue(EditorSession& session, const Words& words) {
  // Three words are the least for every setting, which makes words[1] and words[2] valid below. A
  // title therefore has at least one word.
  if (words.size() < 3) throw EditorError("expected \"set hop|countdown|blocks|number|title VALUE\"");
  const std::string& what = words[1];
  if (what == "title") {
    std::string title;
    // The title is rebuilt from its words with single spaces, so wider gaps in the line are not
    // kept.
    for (size_t i = 2; i < words.size(); ++i) title += (i > 2 ? " " : "") + words[i];
    session.Change([&](EditorLevel& level) { level.title = title; });
    return;
  }
  Expect(words, 3, "set hop|countdown|blocks|number VALUE");
  const std::string& value = words[2];
  // Looked at only by countdown and blocks, where it clears the value and so switches that mode
  // off.
  const bool off = value == "off";
  if (what == "hop") {
    const double hop = Seconds(value);
    session.Change([&](EditorLevel& level) { level.hop = hop; });
  } else if (what == "countdown") {
    const std::optional<double> countdown = off ? std::nullopt : std::optional(Seconds(value));
    session.Change([&](EditorLevel& level) { level.countdown = countdown; });
  } else if (what == "blocks") {
    const std::optional<int> blocks = off ? std::nullopt : std::optional(Whole(value));
    if (blocks && *blocks < 1) throw EditorError("a block budget needs at least 1 block");
    session.Change([&](EditorLevel& level) { level.blocks = blocks; });
  } else if (what == "number") {
    const int number = Whole(value);
    if (number < 1) throw EditorError("level numbers start at 1");
    session.Change([&](EditorLevel& level) { level.number = number; });
  } else {
    throw EditorError("unknown setting \"" + what + "\": hop, countdown, blocks, number or title");
  }
}

void Import(EditorSession& session, const Words& words) {
  if (words.size() != 2 && words.size() != 3) throw EditorError("expected \"import MAPFILE [N]\"");
  // A negative number becomes 0 before the cast, so it meets the range check below as 0 instead of
  // turning into a huge unsigned value. Without a number, level 1 is taken.
  const size_t number = words.size() == 3 ? static_cast<size_t>(std::max(0, Whole(words[2]))) : 1;
  std::string error;
  const std::optional<std::string> text = engine::ReadTextFile(words[1], &error);
  if (!text) throw EditorError(error);
  std::vector<EditorLevel> levels = ReadAsciiLevels(*text, words[1]);
  if (number < 1 || number > levels.size())
    throw EditorError(words[1] + " holds levels 1 to " + std::to_string(levels.size()) + ", not " +
                      std::to_string(number));
  // Replaces the whole level, its number and settings included, as one undo step.
  session.Change([&](EditorLevel& level) { level = std::move(levels[number - 1]); });
}

// The level joins the end of a map file's level list, numbered after the last one there.
std::string Append(EditorSession& session, const LevelChecker& checker, const Words& words) {
  // The map file is read and parsed in full before anything is written, so a malformed one is
  // refused untouched. The order then matters: number a copy, check it, write the file, and only
  // at the end renumber the level in the session, so that a failed write leaves the session as it
  // was.
  Expect(words, 2, "append MAPFILE");
  std::string error;
  const std::optional<std::string> text = engine::ReadTextFile(words[1], &error);
  if (!text) throw EditorError(error);
  // ReadAsciiLevels numbers levels from 1 in file order, so a file of 12 gives 13.
  const int number = static_cast<int>(ReadAsciiLevels(*text, words[1]).size()) + 1;
  EditorLevel level = session.Level();
  level.number = number;
  // The built template is thrown away; the call is made for its errors, such as a missing start
  // cell or win zone.
  BuildLevelTemplate(level, checker.Parts());  // refuses a level the game could not play
  // Leaves one blank line before the new block: text that ends its last line needs one more
  // newline, text that does not needs two.
  const std::string separator = text->empty() || text->back() == '\n' ? "\n" : "\n\n";
  SaveWithBackup(words[1], *text + separator + WriteAsciiLevel(level));
  // Makes an undo step only when the number differs from the one the level already had. Undoing it
  // does not touch the file.
  session.Change([&](EditorLevel& edited) { edited.number = number; });
  return "appended level " + std::to_string(number) + " to " + words[1];
}

}  // namespace

// The line must hold at least one word, since at(0) throws std::out_of_range on an empty list;
// RunScript skips blank lines before calling.
std::string RunScriptLine(EditorSession& session, LevelChecker& checker, const std::string& line) {
  const Words words = Split(line);
  const std::string& verb = words.at(0);
  if (verb == "place") {
    Expect(words, 4, "place KIND X Y");
    const std::optional<Piece> piece = PieceNamed(words[1]);
    if (!piece)
      throw EditorError("unknown kind \"" + words[1] +
                        "\": cube, start, kill, win, gold, magnet, multiplier, slowmotion or arrows");
    const GridCell cell = CellAt(words, 2);
    session.Change([&](EditorLevel& level) { level.Place(*piece, cell); });
  } else if (verb == "erase") {
    Expect(words, 3, "erase X Y");
    const GridCell cell = CellAt(words, 1);
    session.Change([&](EditorLevel& level) { level.Erase(cell); });
  } else if (verb == "move") {
    Expect(words, 5, "move X Y TO_X TO_Y");
    const GridCell from = CellAt(words, 1), to = CellAt(words, 3);
    session.Change([&](EditorLevel& level) { level.Move(from, to); });
  } else if (verb == "set") {
    SetValue(session, words);
  } else if (verb == "undo") {
    Expect(words, 1, "undo");
    session.Undo();
  } else if (verb == "redo") {
    Expect(words, 1, "redo");
    session.Redo();
  } else if (verb == "new") {
    Expect(words, 1, "new");
    // Goes through Change like other edits, so undo brings the previous level back.
    session.Change([](EditorLevel& level) { level = EditorLevel{}; });
  } else if (verb == "import") {
    Import(session, words);
  } else if (verb == "open") {
    Expect(words, 2, "open TEMPLATE");
    std::string error;
    const std::optional<std::string> text = engine::ReadTextFile(words[1], &error);
    if (!text) throw EditorError(error);
    EditorLevel opened = LevelFromTemplate(*text, words[1]);
    session.Change([&](EditorLevel& level) { level = std::move(opened); });
  } else if (verb == "save") {
    Expect(words, 2, "save FILE");
    // The template is built before SaveWithBackup is entered, so a level without a start cell or
    // win zone is refused with the target file untouched. MarkSaved follows the write, so a save
    // that throws leaves the level marked unsaved.
    SaveWithBackup(words[1], TemplateText(BuildLevelTemplate(session.Level(), checker.Parts())));
    session.MarkSaved();
    return "saved " + words[1];
  } else if (verb == "export") {
    Expect(words, 2, "export FILE");
    // No template is built here, so an unfinished level can be exported as long as it has a cell.
    // The session is not marked saved.
    SaveWithBackup(words[1], WriteAsciiLevel(session.Level()));
    return "exported " + words[1];
  } else if (verb == "append") {
    return Append(session, checker, words);
  } else if (verb != "check") {
    // Tested ahead of the last branch, so "check" alone reaches it; it has nothing to change and
    // only needs its word count tested.
    throw EditorError("unknown action \"" + verb + "\"");
  } else {
    Expect(words, 1, "check");
  }
  // Every change, undo, redo and check arrives here, so the verdict describes the level as it now
  // stands.
  const LevelVerdict verdict = checker.Check(session.Level());
  std::string text = verdict.text;
  // An unwinnable level can still carry a path, so the label tells the two apart. A winnable one
  // ends like "; path (1, 1) (2, 1)".
  if (!verdict.path.empty()) text += verdict.winnable ? "; path" : "; the shortest path";
  for (GridCell cell : verdict.path) text += " " + Describe(cell);
  return text;
}

int RunScript(std::istream& script, const std::string& scriptName, EditorSession& session, LevelChecker& checker,
              std::ostream& out, std::ostream& err) {
  int refused = 0, number = 0;
  for (std::string line; std::getline(script, line);) {
    // Counts skipped lines too, so the printed numbers match the script file.
    ++number;
    // Counting '\r' as blank lets empty lines of a file with Windows line ends be skipped.
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == ';') continue;
    try {
      const std::string result = RunScriptLine(session, checker, line);
      // Flow goes on to the next line after a refusal, so later lines act on the level as the last
      // successful one left it.
      out << number << ": " << result << '\n';
    } catch (const EditorError& e) {
      // Only EditorError counts as a refused line; an exception of another type leaves the loop
      // and ends the run.
      err << scriptName << ':' << number << ": error: " << e.what() << '\n';
      ++refused;
    }
  }
  return refused == 0 ? 0 : 1;
}

}  // namespace zelvorn_editor
