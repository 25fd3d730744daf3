// A power cut at any point of a session keeps every stored preference the game reported stored,
// and tears no change of several keys apart. The session finishes the tutorial, switches sound
// and music off, collects gold, buys two upgrades, wins the first level and quits; every file
// operation on the store is recorded, and each disk state a cut could leave is rebuilt, opened as
// the game's next launch opens it, and compared with what had been reported by then.
//
// `make test` tries a spread of cut points; ZELVORN_POWER_CUTS=all tries every one, with more
// subsets of the unsynced writes (`make test-power-cut`).
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "app/AutoplayBot.h"
#include "app/GameSession.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenarios/powercut/FileOpRecorder.h"
#include "tests/scenarios/powercut/PowerCutDisk.h"

namespace powercut {
namespace {

namespace fs = std::filesystem;
constexpr const char* kStore = "prefs.sqlite3";

const char* kScript =
    "2.1 click /Canvas/Tutorial/Tutorial Panel\n"
    "2.3 click /Canvas/Gear Button\n"
    "2.5 click /Canvas/Settings Panel/Card/Sound Toggle\n"
    "2.6 click /Canvas/Settings Panel/Card/Music Toggle\n"
    "2.7 click /Canvas/Settings Panel/Card/Close Button\n"
    "2.8 key up\n"
    "2.9 key up\n"
    "3.0 click /Canvas/Shop Button\n"
    "3.1 click /Canvas/Shop Panel/Entry 0/Buy Button\n"
    "3.2 click /Canvas/Shop Panel/Entry 1/Buy Button\n"
    "3.3 click /Canvas/Shop Panel/Close Button\n";
constexpr int kScriptFrames = 3 * 60 + 30;
constexpr int kFrameLimit = 120 * 60;

// Plays the session in `data`, recording the store's files; false when the level was not won.
bool PlaySession(const fs::path& folder, const fs::path& data, std::vector<FileOp>& ops) {
  std::ofstream(folder / "inputs.txt") << kScript;
  zelvorn_app::SessionOptions options;
  options.scene = "0";
  options.script = folder / "inputs.txt";
  options.dataDir = data;
  options.observeTrace = [](const std::string& line) {
    if (line.find("\"event\":\"pref\"") == std::string::npos) return;
    const nlohmann::json event = nlohmann::json::parse(line);
    RecordReport(event["key"], event["kind"], event["value"]);
  };
  std::string error;
  StartRecording(data, kStore);
  std::unique_ptr<zelvorn_app::GameSession> session = zelvorn_app::GameSession::Start(options, error);
  if (!session) {
    ADD_FAILURE() << "the session did not start: " << error;
    ops = StopRecording();
    return false;
  }
  std::optional<zelvorn_app::AutoplayBot> bot;
  while (session->FramesRun() < kFrameLimit) {
    session->FeedScript();
    session->Frame(static_cast<float>(session->FrameTime()));
    if (!bot && session->FramesRun() >= kScriptFrames) bot.emplace(session->GetEngine(), session->FrameTime());
    // The bot starts its second level only after winning the first.
    if (bot && (bot->AfterFrame() || bot->Results().size() >= 2)) break;
  }
  const bool won = bot && !bot->Results().empty() && bot->Results().front().won;
  session->Finish();
  session.reset();
  ops = StopRecording();
  return won;
}

std::optional<engine::PreferenceValue> ReportedValue(const FileOp& report) {
  if (report.bytes == "int") return std::stoi(report.value);
  if (report.bytes == "float") {
    float number = 0.0f;
    std::from_chars(report.value.data(), report.value.data() + report.value.size(), number);
    return number;
  }
  if (report.bytes == "string") return report.value;
  return std::nullopt;
}

void ApplyReport(engine::PreferenceRows& rows, const FileOp& report) {
  if (std::optional<engine::PreferenceValue> value = ReportedValue(report)) {
    rows.insert_or_assign(report.name, *value);
  } else if (const auto found = rows.find(report.name); found != rows.end()) {
    rows.erase(found);
  }
}

// Which unsynced operations each tried cut keeps: all, none, all but one, and random subsets.
std::vector<std::vector<bool>> Subsets(size_t unsynced, size_t randomOnes, std::mt19937& random) {
  std::vector<std::vector<bool>> subsets;
  if (unsynced <= 4) {
    for (size_t mask = 0; mask < (size_t{1} << unsynced); ++mask) {
      std::vector<bool> kept(unsynced);
      for (size_t i = 0; i < unsynced; ++i) kept[i] = (mask >> i) & 1;
      subsets.push_back(kept);
    }
    return subsets;
  }
  subsets.emplace_back(unsynced, true);
  subsets.emplace_back(unsynced, false);
  for (size_t dropped = 0; dropped < unsynced; ++dropped) {
    subsets.emplace_back(unsynced, true);
    subsets.back()[dropped] = false;
  }
  for (size_t n = 0; n < randomOnes; ++n) {
    std::vector<bool> kept(unsynced);
    for (size_t i = 0; i < unsynced; ++i) kept[i] = random() & 1;
    subsets.push_back(kept);
  }
  return subsets;
}

std::string Describe(const engine::PreferenceRows& rows) {
  std::string text;
  for (const auto& [key, value] : rows) {
    text += key + "=";
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>) {
            text += "\"" + v + "\"";
          } else if constexpr (std::is_same_v<T, engine::ForeignPreference>) {
            text += "?";
          } else {
            text += std::to_string(v);
          }
        },
        value);
    text += " ";
  }
  return text;
}

// A purchase as the reports tell it: the gold left, then the entry's raised price and its level.
struct Purchase {
  engine::PreferenceValue goldLeft;
  std::string priceKey, levelKey;
  engine::PreferenceValue price, level;
};

std::vector<Purchase> PurchasesIn(const std::vector<FileOp>& ops) {
  std::vector<const FileOp*> reports;
  for (const FileOp& op : ops)
    if (op.kind == FileOp::Kind::Report) reports.push_back(&op);
  auto endsWith = [](const std::string& key, const std::string& end) {
    return key.size() > end.size() && key.compare(key.size() - end.size(), end.size(), end) == 0;
  };
  std::vector<Purchase> purchases;
  for (size_t i = 0; i + 2 < reports.size(); ++i) {
    const FileOp &gold = *reports[i], &price = *reports[i + 1], &level = *reports[i + 2];
    if (gold.name == "Gold" && endsWith(price.name, "_Price") && endsWith(level.name, "_Level"))
      purchases.push_back({*ReportedValue(gold), price.name, level.name, *ReportedValue(price), *ReportedValue(level)});
  }
  return purchases;
}

// A state holding part of a purchase: its gold paid without its level, or its level or price
// without the other.
bool Torn(const engine::PreferenceRows& rows, const std::vector<Purchase>& purchases) {
  auto holds = [&](const std::string& key, const engine::PreferenceValue& value) {
    const auto found = rows.find(key);
    return found != rows.end() && found->second == value;
  };
  return std::any_of(purchases.begin(), purchases.end(), [&](const Purchase& p) {
    const bool paid = holds("Gold", p.goldLeft), priced = holds(p.priceKey, p.price),
               levelled = holds(p.levelKey, p.level);
    return priced != levelled || (paid && !levelled);
  });
}

struct Tally {
  size_t cutPoints = 0, states = 0, valuesChecked = 0, lost = 0, torn = 0, damaged = 0;
};

TEST(PowerCut, EveryReportedValueSurvivesAndNoChangeIsTorn) {
  const bool everyCut = std::getenv("ZELVORN_POWER_CUTS") && std::string(std::getenv("ZELVORN_POWER_CUTS")) == "all";
  const engine::test::TempFolder temp;
  const fs::path data = temp.Path() / "data";
  fs::create_directories(data);
  std::vector<FileOp> ops;
  ASSERT_TRUE(PlaySession(temp.Path(), data, ops)) << "the bot did not win the first level";
  ASSERT_FALSE(ops.empty());

  const std::vector<Purchase> purchases = PurchasesIn(ops);
  ASSERT_GE(purchases.size(), 2u);
  std::mt19937 random(20);
  const size_t stride = everyCut ? 1 : std::max<size_t>(1, ops.size() / 120);
  PowerCutDisk disk({});
  engine::PreferenceRows reported;  // what had been reported stored before the cut
  Tally tally;
  for (size_t cut = 0; cut <= ops.size(); ++cut) {
    // The change under way may have landed or not: the reports that come next, with no file
    // operation between them, were made by its commit.
    engine::PreferenceRows withNext = reported;
    size_t next = cut;
    while (next < ops.size() && ops[next].kind != FileOp::Kind::Report) ++next;
    for (; next < ops.size() && ops[next].kind == FileOp::Kind::Report; ++next) ApplyReport(withNext, ops[next]);
    const bool tryHere =
        cut % stride == 0 || cut == ops.size() || (cut < ops.size() && ops[cut].kind == FileOp::Kind::Report);
    if (tryHere) {
      ++tally.cutPoints;
      for (const std::vector<bool>& kept : Subsets(disk.Unsynced(), everyCut ? 200 : 3, random)) {
        const fs::path relaunch = temp.Path() / ("cut-" + std::to_string(tally.states++));
        fs::create_directories(relaunch);
        for (const auto& [name, content] : disk.AfterCut(kept))
          std::ofstream(relaunch / name, std::ios::binary) << content;
        std::string error;
        const engine::Preferences store = engine::Preferences::Open(relaunch / kStore, error);
        const engine::PreferenceRows& found = store.All();
        tally.valuesChecked += reported.size();
        if (!error.empty()) {
          ++tally.damaged;
          ADD_FAILURE() << "cut after operation " << cut << ": " << error;
        } else if (Torn(found, purchases)) {
          ++tally.torn;
          ADD_FAILURE() << "cut after operation " << cut << " tore a purchase\n  found: " << Describe(found);
        } else if (found != reported && found != withNext) {
          const bool lostOne = std::any_of(reported.begin(), reported.end(), [&](const auto& row) {
            const auto there = found.find(row.first);
            const auto next = withNext.find(row.first);
            return (there == found.end() || there->second != row.second) &&
                   (next == withNext.end() || there == found.end() || there->second != next->second);
          });
          ++(lostOne ? tally.lost : tally.torn);
          ADD_FAILURE() << "cut after operation " << cut << (lostOne ? " lost a value" : " tore a change")
                        << "\n  reported: " << Describe(reported) << "\n  found:    " << Describe(found);
        }
        fs::remove_all(relaunch);
      }
    }
    if (cut == ops.size()) break;
    if (ops[cut].kind == FileOp::Kind::Report) ApplyReport(reported, ops[cut]);
    disk.Apply(ops[cut]);
  }
  EXPECT_GT(reported.size(), 8u) << "the session stores gold, upgrades, switches, tutorial and level";
  std::cout << "power cut: " << ops.size() << " operations, " << tally.cutPoints << " cut points, " << tally.states
            << " cut states tried, " << tally.valuesChecked << " values checked, lost " << tally.lost << ", torn "
            << tally.torn << ", damaged " << tally.damaged << "\n";
}

}  // namespace
}  // namespace powercut
