// Gold, the shop and the powers played through the headless runner on the economy corridor,
// where every tap pastes on the next cell to the right: gold at cells 1, 3 and 5, then the
// multiplier (2), magnet (4), slow motion (6) and arrows (7 and 8) pickups.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/storage/Preferences.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenarios/Scenario.h"

namespace {

using nlohmann::json;
using scenario::Play;

// The values match the index field of the power_start and power_end events, so they pick out one
// power's events through OfIndex. The shop's Entry 0 and Entry 1 follow the same order, magnet
// then multiplier.
enum Power { kMagnet = 0, kMultiplier = 1, kSlowMotion = 2, kArrows = 3 };

// Taps 0.2 s apart from `from` seconds on: tap n pastes on cell n of the corridor.
std::string Taps(int count, double from = 0.1) {
  // Taps(3) writes the times 0.1, 0.3 and 0.5, and Taps(4, 0.6) writes 0.6, 0.8, 1 and 1.2.
  std::ostringstream script;
  for (int i = 0; i < count; ++i) script << from + 0.2 * i << " tap\n";
  return script.str();
}

std::vector<json> OfIndex(const std::vector<json>& events, int index) {
  std::vector<json> out;
  for (const auto& e : events)
    if (e["index"] == index) out.push_back(e);
  return out;
}

int FrameOf(const json& event) { return event["frame"].get<int>(); }

TEST(Economy, GoldPaysItsValueAndThriceWhileTheMultiplierRuns) {
  // The taps at 0.1, 0.3 and 0.5 s reach gold, multiplier and gold, so the first gold pays 10, the
  // second 3 x 10 = 30, and the display ends at 40.
  const auto run = Play(scenario::kEconomyCorridor, Taps(3), 1.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto gold = run.Events("gold");
  ASSERT_EQ(gold.size(), 2u);
  EXPECT_EQ(gold[0]["amount"], 10.0);
  EXPECT_EQ(gold[0]["reason"], "pickup");
  EXPECT_EQ(gold[1]["amount"], 30.0) << "value 10, factor 3";
  EXPECT_EQ(gold[1]["reason"], "pickup_multiplied");
  EXPECT_LT(FrameOf(run.Events("gold_multiplier").at(0)), FrameOf(gold[1]));
  EXPECT_EQ(run.Object("/Canvas/Gold Display/Gold Text")["label"], "40");
  // The dump wraps a stored value in its type, a float as text and an int as a number, so
  // comparing the whole object checks the type as well.
  EXPECT_EQ(run.dump["preferences"]["Gold"], json({{"float", "40"}}));
  EXPECT_EQ(run.Events("sound", "/Audio/Coin").size(), 2u);
}

TEST(Economy, EachPowerSwitchesItsEffectOnAndOnceOff) {
  // Seven taps end on the first arrows pickup at 1.3 s and leave the one on cell 8 alone, so the
  // arrows start only once. The multiplier's 7 s, from about 0.3 s on, are over well before the
  // run stops at 9 s.
  const auto run = Play(scenario::kEconomyCorridor, Taps(7), 9.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto starts = run.Events("power_start");
  const auto ends = run.Events("power_end");
  for (const int power : {kMagnet, kMultiplier, kSlowMotion, kArrows}) {
    SCOPED_TRACE(power);
    const auto started = OfIndex(starts, power);
    const auto ended = OfIndex(ends, power);
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(ended.size(), 1u);
    const double duration = started[0]["duration"];
    EXPECT_EQ(ended[0]["duration"], duration);
    // At 60 frames a second a 5 s power lasts 5 * 60 + 1 = 301 frames, and the tolerance of 1
    // allows 300 to 302.
    EXPECT_NEAR(FrameOf(ended[0]) - FrameOf(started[0]), duration * 60 + 1, 1.0) << "the frame after the time is up";
  }
  EXPECT_EQ(OfIndex(starts, kMultiplier)[0]["duration"], 7.0) << "timeMultiplier 3";
  EXPECT_EQ(OfIndex(starts, kMagnet)[0]["duration"], 5.0);

  // Collects one field of the matching events in trace order. Comparing the result with a whole
  // vector checks the values, their order and that no further event came, so an effect switched
  // off twice would fail.
  auto values = [&](const std::string& kind, const std::string& field, const std::string& object = "") {
    std::vector<json> out;
    for (const auto& e : run.Events(kind, object)) out.push_back(e[field]);
    return out;
  };
  EXPECT_EQ(values("gold_multiplier", "on"), (std::vector<json>{true, false}));
  EXPECT_EQ(values("magnet_radius", "radius"), (std::vector<json>{1.6, 0.6}));
  // The corridor's own interval is 100 s, longer than the whole 9 s run, so here the slow motion's
  // 1.2 s is the shorter pause of the two.
  EXPECT_EQ(values("hop_interval", "seconds"), (std::vector<json>{1.2, 100.0}))
      << "back to the speed manager's interval";
  EXPECT_EQ(values("anim_flag", "value", "/Canvas/Slow Motion Panel"), (std::vector<json>{true, false}));
  EXPECT_EQ(values("active", "active", "/Canvas/Arrow Panel"), (std::vector<json>{true, false}));
  for (const std::string name : {"Magnet", "Multiplier", "SlowMotion", "Arrows"})
    EXPECT_EQ(values("active", "active", "/Canvas/Power Indicators/" + name + " Indicator"),
              (std::vector<json>{false, true, false}))
        << name << ": hidden before the first frame, shown while it runs";

  // The widened magnet reaches the gold one cell ahead before the main cube gets there.
  const auto gold = run.Events("gold");
  ASSERT_EQ(gold.size(), 3u);
  const int widened = FrameOf(run.Events("magnet_radius")[0]);
  EXPECT_GE(FrameOf(gold[2]), widened);
  // Pastes count from 0 and the first lands on cell 1, so paste 4 is the fifth one, on cell 5
  // where the third gold lies.
  EXPECT_LT(FrameOf(gold[2]), FrameOf(run.Events("paste")[4])) << "collected before the paste on its cell";
}

TEST(Economy, SecondPickupOfARunningPowerRestartsItsCountdown) {
  // The extra tap at 2.5 s pastes on cell 8 and collects the second arrows pickup while the first,
  // from about 1.3 s, still has almost 4 s to go. The restarted 5 s end near 7.5 s, inside the 9 s
  // run.
  const auto run = Play(scenario::kEconomyCorridor, Taps(7) + "2.5 tap\n", 9.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto starts = OfIndex(run.Events("power_start"), kArrows);
  const auto ends = OfIndex(run.Events("power_end"), kArrows);
  ASSERT_EQ(starts.size(), 2u);
  // Two starts but a single end: the countdown that was cut short must not report an end of its
  // own at about 6.3 s.
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(FrameOf(ends[0]) - FrameOf(starts[1]), 5 * 60 + 1, 1.0) << "the full time from the restart";
  EXPECT_EQ(run.Events("active", "/Canvas/Arrow Panel").size(), 2u) << "shown once, hidden once";
  std::vector<std::string> texts;
  for (const auto& l : run.Events("label", "/Canvas/Power Indicators/Arrows Indicator/Time"))
    if (FrameOf(l) >= FrameOf(starts[1])) texts.push_back(l["text"]);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "00:05") << "jumped back to the full duration";
}

TEST(Economy, PickupWithTheShopDisabledStartsNothing) {
  // The switch is clicked at 0.05 s, before the first paste at 0.1 s, so nothing listens any more
  // when the multiplier is picked up at 0.3 s.
  const auto run = Play(scenario::kEconomyCorridor, "0.05 click /Canvas/Test Shop Off\n" + Taps(3), 2.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto pickups = run.Events("power_pickup");
  ASSERT_EQ(pickups.size(), 1u);
  EXPECT_EQ(pickups[0]["subscribers"], 0);
  EXPECT_TRUE(run.Events("power_start").empty());
  EXPECT_TRUE(run.Events("gold_multiplier").empty());
  EXPECT_EQ(run.Events("gold").back()["amount"], 10.0) << "no multiplier";
  EXPECT_TRUE(run.Object("/Level Holder/economy-corridor/Power Multiplier").is_null()) << "the pickup still goes";
}

TEST(Economy, BoughtUpgradeLengthensThePowerAndTooLittleGoldOnlyCues) {
  const std::string shop = "/Canvas/Shop Panel/Entry ";
  // The order of the clicks carries the test: at 0.1 s there is no gold and the purchase is
  // refused, the key at 0.2 s brings 500, and the next two clicks spend 100 and 150. The pastes
  // start at 0.6 s, so both powers are picked up with their upgrades in place.
  const auto run = Play(scenario::kEconomyCorridor,
                        "0.05 click /Canvas/Shop Button\n"
                        "0.1 click " +
                            shop +
                            "0/Buy Button\n"
                            "0.2 key up\n"
                            "0.3 click " +
                            shop +
                            "0/Buy Button\n"
                            "0.4 click " +
                            shop +
                            "1/Buy Button\n"
                            "0.5 click /Canvas/Shop Panel/Close Button\n" +
                            Taps(4, 0.6),
                        1.5);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.Events("insufficient_gold").size(), 1u) << "the first click, with no gold";
  EXPECT_EQ(run.Events("anim_flag", "/Canvas/Shop Panel/No Gold").front()["value"], true);
  EXPECT_TRUE(run.Events("purchase").front()["frame"] > run.Events("insufficient_gold")[0]["frame"]);
  const auto purchases = run.Events("purchase");
  ASSERT_EQ(purchases.size(), 2u);
  // Compares the whole event, so an extra or missing field fails too. The frame is copied from the
  // event itself because its value does not matter here.
  EXPECT_EQ(purchases[0], json({{"frame", purchases[0]["frame"]},
                                {"event", "purchase"},
                                {"object", "/Upgrade Shop"},
                                {"index", 0},
                                {"price", 100},
                                {"level", 1}}));
  EXPECT_EQ(purchases[1]["index"], 1);
  EXPECT_EQ(purchases[1]["price"], 150);
  // Shows the price of the next level: this entry started at 100 and went up by 50, while the
  // multiplier's goes from 150 to 225.
  EXPECT_EQ(run.Object(shop + "0/Price")["label"], "150");
  EXPECT_EQ(run.Object(shop + "0/Duration")["label"], "Duration / 6 sec");
  EXPECT_EQ(run.Object(shop + "0/Star 0")["active"], true);
  EXPECT_EQ(run.Object(shop + "0/Star 1")["active"], false);
  EXPECT_EQ(OfIndex(run.Events("power_start"), kMagnet)[0]["duration"], 6.0) << "one second longer";
  EXPECT_EQ(OfIndex(run.Events("power_start"), kMultiplier)[0]["duration"], 8.0);
  EXPECT_EQ(run.Object("/Canvas/Gold Display/Gold Text")["label"], "320")
      << "500 - 100 - 150 + 10, then 30 and 30 multiplied, the last reached by the widened magnet";
  for (const char* key : {"Magnet_Level", "Multiplier_Level"})
    EXPECT_EQ(run.dump["preferences"][key], json({{"int", 1}}));
  EXPECT_EQ(run.dump["preferences"]["Magnet_Price"], json({{"int", 150}}));
  EXPECT_EQ(run.dump["preferences"]["Multiplier_Price"], json({{"int", 225}}));
  EXPECT_EQ(run.output.find("Insufficient Gold"), std::string::npos) << "the shop compares before it spends";
}

TEST(Economy, ProgressSurvivesASecondLaunchWithTheSameDataFolder) {
  const engine::test::TempFolder temp;
  const auto data = temp.Path() / "data";
  std::filesystem::create_directories(data);
  engine::Preferences::Open(data / "prefs.sqlite3").SetInt("Levels_Levels_System", scenario::kEconomyCorridor);
  const std::string entry = "/Canvas/Shop Panel/Entry 0";
  // 500 gold from the key, less 100 and 150 for two levels of the same entry, plus 10 from the tap
  // on cell 1 leaves 260. The last click moves on one level, so the stored index rises from 9 to
  // 10.
  const auto first = scenario::PlayIn(data,
                                      "0.05 key up\n0.1 click /Canvas/Shop Button\n"
                                      "0.2 click " +
                                          entry + "/Buy Button\n0.3 click " + entry +
                                          "/Buy Button\n"
                                          "0.4 click /Canvas/Shop Panel/Close Button\n0.5 tap\n"
                                          "0.7 click /Canvas/Test Next Level\n",
                                      1.0);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(first.Events("purchase").size(), 2u);
  EXPECT_EQ(first.dump["preferences"]["Levels_Levels_System"], json({{"int", scenario::kSlowMotion}}));
  EXPECT_EQ(first.dump["preferences"]["Random_bool_LS"], json({{"int", 0}})) << "written when the app quits";

  const auto second = scenario::PlayIn(data, "", 0.2);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  // The label counts from 1 and the stored index from 0, so index 10 reads Level 11.
  EXPECT_EQ(second.Object("/Canvas/Level Label")["label"], "Level 11") << "the raised level index";
  EXPECT_FALSE(second.Object("/Level Holder/slow-motion").is_null());
  EXPECT_EQ(second.Object("/Canvas/Gold Display/Gold Text")["label"], "260") << "500 - 100 - 150 + 10";
  EXPECT_EQ(second.Object(entry + "/Price")["label"], "200");
  EXPECT_EQ(second.Object(entry + "/Duration")["label"], "Duration / 7 sec");
  EXPECT_EQ(second.Object(entry + "/Star 0")["active"], true);
  EXPECT_EQ(second.Object(entry + "/Star 1")["active"], true);
  EXPECT_EQ(second.Object(entry + "/Star 2")["active"], false);
  EXPECT_EQ(second.Object("/Canvas/Shop Panel/Entry 1/Price")["label"], "150") << "untouched entries keep their start";
  EXPECT_TRUE(second.Events("gold").empty()) << "reading the store changes nothing";
}

TEST(Economy, ShippedLevelSceneSellsEveryPower) {
  const engine::test::TempFolder temp;
  std::ostringstream script;
  // Each key up brings 500 gold, so the two give the 1000 that the balance below starts from.
  script << "0.03 key up\n0.06 key up\n0.1 click /Canvas/Shop Button\n";
  for (int entry = 0; entry < 4; ++entry)
    script << 0.2 + 0.1 * entry << " click /Canvas/Shop Panel/Entry " << entry << "/Buy Button\n";
  script << "0.7 click /Canvas/Shop Panel/Close Button\n";
  const auto run = scenario::PlayIn(temp.Path(), script.str(), 1.0, 1, "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto purchases = run.Events("purchase");
  ASSERT_EQ(purchases.size(), 4u);
  // The prices are summed from the trace instead of being written down here, so the test holds for
  // other prices too, as long as 1000 covers them.
  int spent = 0;
  for (int entry = 0; entry < 4; ++entry) {
    EXPECT_EQ(purchases[entry]["index"], entry);
    spent += purchases[entry]["price"].get<int>();
    EXPECT_EQ(run.Object("/Canvas/Shop Panel/Entry " + std::to_string(entry) + "/Star 0")["active"], true);
  }
  EXPECT_EQ(run.Object("/Canvas/Gold Display/Gold Text")["label"], std::to_string(1000 - spent));
  EXPECT_EQ(run.Object("/Canvas/Shop Panel")["active"], false);
  for (const char* power : {"Magnet", "Multiplier", "SlowMotion", "Arrows"})
    EXPECT_EQ(run.dump["preferences"][std::string(power) + "_Level"], json({{"int", 1}})) << power;
}

TEST(Economy, SlowMotionLengthensTheHopIntervalNotTheTimeScale) {
  // Every neighbour of the start holds a slow-motion pickup, so the first paste collects one.
  const auto run = Play(scenario::kSlowMotion, "0.1 tap\n", 8.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const int start = FrameOf(run.Events("power_start").at(0));
  const int end = FrameOf(run.Events("power_end").at(0));
  std::vector<int> gaps;  // between the routine's hops, leaving out the hop of the paste itself
  int previous = -1;
  for (const auto& hop : run.Events("hop")) {
    const int frame = FrameOf(hop);
    // Skipped without touching previous: this hop belongs to the paste, and counting it would add
    // gaps that are not the routine's pauses.
    if (frame == FrameOf(run.Events("paste").at(0))) continue;
    if (previous >= 0) gaps.push_back(frame - previous);
    previous = frame;
  }
  ASSERT_GE(gaps.size(), 6u);
  std::vector<int> during;
  // At 60 frames a second the level's 0.7 s pause is 42 frames and the slow 1.2 s pause is 72.
  // Taking out the 42s leaves what the power changed, and any other length fails below.
  for (int gap : gaps)
    if (gap != 42) during.push_back(gap);
  EXPECT_FALSE(during.empty());
  for (int gap : during) EXPECT_EQ(gap, 72) << "1.2 s pauses while it runs, 0.7 s otherwise";
  EXPECT_GT(end - start, 299);
  EXPECT_EQ(run.Events("anim_flag", "/Canvas/Slow Motion Panel").size(), 2u);
  EXPECT_EQ(gaps.back(), 42) << "the level's interval again after the end";
}

}  // namespace
