// The upgrade shop's economics, driven directly: prices, durations, stars and "MAX", what is
// stored, the hooks of each purchase, and indices that name no entry.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "game/BuyButtonLook.h"
#include "game/Power.h"
#include "tests/game/EconomyStage.h"

namespace {

// The tests drive entry 0 of the shop, whose level and price are stored under the "Magnet" keys,
// and read the result from the labels, the bank, the store, the event log and the purchase hooks.
// The order of set-up matters: stored values go in before the load, the entry's own numbers are
// set after it, and the first frame then brings the two together. Only after that frame do
// purchases begin. The later tests cover the order of the hooks, odd stored values, indices out of
// range and the look of the buy buttons.
const std::string kShopPanel = "/Canvas/Shop Panel";
const std::string kEntry = kShopPanel + "/Entry 0";

// The rows below fill these fields by position, and many neighbours are plain numbers, so a field
// added or moved here without changing every row can compile and test the wrong thing.
struct Purchases {
  const char* name;
  // The entry as the scene sets it, and what the store and the bank hold at the start.
  int32_t price, step, timeMultiplier;
  // A float, as the bank holds it; one row needs 3e9, more than an int32 can carry.
  float gold;
  std::optional<int32_t> storedLevel, storedPrice;
  // Counts calls, not successes: a row that is short of gold or already at the top makes one call
  // and pays nothing.
  int buys;
  // After the purchases.
  std::vector<int32_t> paid;
  std::string priceLabel, durationLabel;
  int32_t level;
  float goldLeft;
  std::optional<int32_t> storedPriceAfter;  // nullopt: the key is never written
  // How often each hook runs, and how many "insufficient_gold" events are logged.
  int upgradeHooks, maxHooks, failedHooks, cues;
};

// S = 3 stars in every entry of the stage.
const Purchases kPurchases[] = {
    {"three purchases reach MAX and the raised price is still stored",
     100,
     50,
     2,
     450,
     {},
     {},
     3,
     {100, 150, 200},
     "MAX",
     "Duration / 8 sec",
     3,
     0,
     250,
     3,
     1,
     0,
     0},
    {"the step is added, not multiplied",
     100,
     50,
     2,
     1000,
     {},
     {},
     2,
     {100, 150},
     "200",
     "Duration / 7 sec",
     2,
     750,
     200,
     2,
     0,
     0,
     0},
    {"timeMultiplier 3 gives 7 s, then 8 s",
     100,
     50,
     3,
     100,
     {},
     {},
     1,
     {100},
     "150",
     "Duration / 8 sec",
     1,
     0,
     150,
     1,
     0,
     0,
     0},
    {"gold exactly the price buys and leaves 0",
     100,
     50,
     2,
     100,
     {},
     {},
     1,
     {100},
     "150",
     "Duration / 6 sec",
     1,
     0,
     150,
     1,
     0,
     0,
     0},
    {"one gold short: cue and failure hook, nothing stored",
     100,
     50,
     2,
     99,
     {},
     {},
     1,
     {},
     "100",
     "Duration / 5 sec",
     0,
     99,
     {},
     0,
     0,
     1,
     1},
    {"a maxed entry: no sound, no hook, no change",
     100,
     50,
     2,
     1000,
     3,
     250,
     1,
     {},
     "MAX",
     "Duration / 8 sec",
     3,
     1000,
     250,
     0,
     0,
     0,
     0},
    {"a stored level at the top ignores the stored price",
     100,
     50,
     2,
     0,
     3,
     999,
     0,
     {},
     "MAX",
     "Duration / 8 sec",
     3,
     0,
     999,
     0,
     0,
     0,
     0},
    {"a stored level below the top reads the stored price",
     100,
     50,
     2,
     0,
     1,
     175,
     0,
     {},
     "175",
     "Duration / 6 sec",
     1,
     0,
     175,
     0,
     0,
     0,
     0},
    {"a price that would pass the int32 limit stays at the limit",
     INT_MAX - 10,
     50,
     2,
     3e9f,
     {},
     {},
     1,
     {INT_MAX - 10},
     std::to_string(INT_MAX),
     "Duration / 6 sec",
     1,
     3e9f - static_cast<float>(INT_MAX - 10),
     INT_MAX,
     1,
     0,
     0,
     0},
};

// The first row in numbers: 450 gold pays 100, 150 and 200 and ends at 0. The price has then risen
// to 250, which is stored although the label reads MAX, and the duration is 3 levels plus 5 * 2 /
// 2, so 8 seconds.
TEST(Shop, PurchasesTable) {
  for (const Purchases& c : kPurchases) {
    SCOPED_TRACE(c.name);
    EconomyStage stage;
    // Absent values leave the key unset, so the entry starts from the scene's price and level 0.
    if (c.storedLevel) stage.Prefs().SetInt("Magnet_Level", *c.storedLevel);
    if (c.storedPrice) stage.Prefs().SetInt("Magnet_Price", *c.storedPrice);
    stage.Prefs().SetFloat("Gold", c.gold);
    ASSERT_TRUE(stage.Load());
    Zelvorn::PowerUpgrade& entry = stage.shop->powerUpgrades[0];
    // Set between the load and the first frame, in which the shop reads the store. So a stored
    // price of 175 replaces the 100 given here, while a row without one keeps it.
    entry.currentPrice = c.price;
    entry.priceMultiplier = c.step;
    entry.timeMultiplier = c.timeMultiplier;
    int upgraded = 0, maxed = 0, failed = 0;
    entry.onUpgradePower.AddListener([&] { ++upgraded; });
    entry.onMaximUpgrade.AddListener([&] { ++maxed; });
    entry.onFailedUpgrade.AddListener([&] { ++failed; });
    stage.Frames(1);
    // Starts after the first frame, so only what the purchases log is counted.
    const engine::LogCapture log;
    for (int i = 0; i < c.buys; ++i) stage.shop->Upgrade(0);

    // The prices come from the event log, so they show what each purchase charged, not just the
    // sum.
    std::vector<int32_t> paid;
    for (const auto& p : stage.Events("purchase")) paid.push_back(p["price"]);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(stage.Label(kEntry + "/Price"), c.priceLabel);
    EXPECT_EQ(stage.Label(kEntry + "/Duration"), c.durationLabel);
    EXPECT_EQ(entry.upgradeLevel, c.level);
    // Exact comparison holds even for the largest row, because the expected value is worked out in
    // float too: INT_MAX - 10 becomes 2147483648, and 3000000000 less that is 852516352.
    EXPECT_EQ(stage.bank->Amount(), c.goldLeft);
    EXPECT_EQ(stage.Prefs().GetFloat("Gold", -1), c.goldLeft);
    // A refused purchase must not create the key at all, so its presence is checked before its
    // value.
    EXPECT_EQ(stage.Prefs().HasKey("Magnet_Price"), c.storedPriceAfter.has_value());
    if (c.storedPriceAfter) {
      EXPECT_EQ(stage.Prefs().GetInt("Magnet_Price"), *c.storedPriceAfter);
    }
    // Uses the price's expectation, as in each of these rows level and price are either both
    // stored or both absent.
    EXPECT_EQ(stage.Prefs().HasKey("Magnet_Level"), c.storedPriceAfter.has_value());
    if (stage.Prefs().HasKey("Magnet_Level")) {
      EXPECT_EQ(stage.Prefs().GetInt("Magnet_Level"), c.level);
    }
    EXPECT_EQ(upgraded, c.upgradeHooks);
    EXPECT_EQ(maxed, c.maxHooks);
    EXPECT_EQ(failed, c.failedHooks);
    EXPECT_EQ(stage.Events("insufficient_gold").size(), static_cast<size_t>(c.cues));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Insufficient Gold"), 0u) << "the shop compares before it spends";
    // Stars light up from the left: at level 1 star 0 is on and stars 1 and 2 are off.
    for (int star = 0; star < 3; ++star)
      EXPECT_EQ(stage.Find(kEntry + "/Star " + std::to_string(star)).ActiveSelf(), star < c.level) << "star " << star;
    EXPECT_EQ(stage.Find(kEntry + "/Coin").GetComponent<engine::Image>()->sprite, c.level == 3 ? "coin-max" : "coin");
  }
}

TEST(Shop, TheMaxingPurchaseRunsTheUpgradeHookThenTheMaxHook) {
  EconomyStage stage;
  // One purchase below the top, with gold for exactly that one, so a single call fires both hooks.
  stage.Prefs().SetInt("Magnet_Level", 2);
  stage.Prefs().SetInt("Magnet_Price", 200);
  stage.Prefs().SetFloat("Gold", 200);
  ASSERT_TRUE(stage.Load());
  Zelvorn::PowerUpgrade& entry = stage.shop->powerUpgrades[0];
  std::vector<std::string> order;
  // The listeners read the label and the level while they run, which records the state at that
  // moment: 200 + 50 = 250 is on show, the level is still 2, and MAX appears only for the second
  // hook.
  entry.onUpgradePower.AddListener([&] {
    order.push_back("upgrade: price label " + stage.Label(kEntry + "/Price") + ", level " +
                    std::to_string(entry.upgradeLevel));
  });
  entry.onMaximUpgrade.AddListener([&] { order.push_back("max: price label " + stage.Label(kEntry + "/Price")); });
  stage.Frames(1);
  stage.shop->Upgrade(0);
  EXPECT_EQ(order, (std::vector<std::string>{"upgrade: price label 250, level 2", "max: price label MAX"}))
      << "the raised price is shown and the level not yet raised when the upgrade hook runs";
}

// A level above the stars is kept (it was bought); a negative level or price reads as the scene's.
TEST(Shop, StrangeStoredLevelOrPriceGivesOneWarningAndStaysStored) {
  // Each row damages one key and leaves the other unset, so the warning can only be about that
  // key.
  struct Damage {
    const char* key;
    int32_t stored;
    std::string priceLabel;
    int32_t level;
  } const cases[] = {{"Magnet_Level", 7, "100", 7}, {"Magnet_Level", -1, "100", 0}, {"Magnet_Price", -40, "100", 0}};
  for (const Damage& d : cases) {
    SCOPED_TRACE(std::string(d.key) + " = " + std::to_string(d.stored));
    EconomyStage stage;
    stage.Prefs().SetInt(d.key, d.stored);
    ASSERT_TRUE(stage.Load());
    // Opened before the first frame, unlike in the purchase test, because that frame is when the
    // stored values are read and the warning is given.
    const engine::LogCapture log;
    stage.Frames(1);
    // Counts only warnings that name the damaged key, so an unrelated line does not disturb the
    // result.
    size_t warnings = 0;
    for (const auto& line : log.Lines())
      if (line.level == engine::LogLevel::Warning && line.text.find(d.key) != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1u);
    EXPECT_EQ(stage.Label(kEntry + "/Price"), d.priceLabel);
    const Zelvorn::PowerUpgrade& entry = stage.shop->powerUpgrades[0];
    EXPECT_EQ(entry.upgradeLevel, d.level);
    // The product is taken before the division: a multiplier of 3 would give 15 / 2 = 7, not 5. A
    // stored level of 7 then adds 7 seconds, and a negative one counts as 0.
    EXPECT_EQ(entry.timeDS, d.level + 5 * entry.timeMultiplier / 2) << "each level bought is a second";
    // The odd value is corrected only in memory; reading it must not overwrite the store.
    EXPECT_EQ(stage.Prefs().GetInt(d.key), d.stored);
  }
}

TEST(Shop, IndicesThatNameNoEntryAreRefusedWithOneErrorLine) {
  EconomyStage stage;
  stage.Prefs().SetFloat("Gold", 1000);
  ASSERT_TRUE(stage.Load());
  stage.Frames(1);
  const engine::LogCapture log;
  // The valid indices are 0 to 3. The calls try one far above, one below and, with 4, the first
  // past the end.
  stage.shop->Upgrade(7);
  stage.shop->StartPower(-1, 5.0f);
  // This call returns a number, so a refusal also has to give a defined one: 0.
  EXPECT_EQ(stage.shop->StartUpgradedPower(4), 0);
  const std::string pickup = "/Level Holder/economy-corridor/Power Magnet";
  auto* power = stage.Find(pickup).GetComponent<Zelvorn::Power>();
  // The fourth way in is a pickup, which reaches the shop through its callback. The error then
  // names the pickup's path, since that is where the bad index stands.
  power->powerIndex = -1;
  power->TriggerPower();
  const auto lines = log.Lines();
  // Fatal, because the lines are read by index next; the count also proves that each refusal
  // writes one line only.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (engine::LogLine{engine::LogLevel::Error,
                                       "/Upgrade Shop: Upgrade names power entry 7, but the shop has 4 entries"}));
  EXPECT_EQ(lines[1].text, "/Upgrade Shop: StartPower names power entry -1, but the shop has 4 entries");
  EXPECT_EQ(lines[2].text, "/Upgrade Shop: StartUpgradedPower names power entry 4, but the shop has 4 entries");
  EXPECT_EQ(lines[3].text,
            "/Upgrade Shop: the power pickup " + pickup + " names power entry -1, but the shop has 4 entries");
  // A refused index must leave no trace beyond its log line: no purchase, no running power and the
  // gold untouched.
  EXPECT_TRUE(stage.Events("purchase").empty());
  EXPECT_TRUE(stage.Events("power_start").empty());
  EXPECT_EQ(stage.bank->Amount(), 1000.0f);
}

TEST(Shop, ABuyButtonIsGreyedWhileTheGoldFallsShortOrNothingIsLeftToBuy) {
  EconomyStage stage;
  stage.Prefs().SetFloat("Gold", 100);
  ASSERT_TRUE(stage.Load());
  auto& look = stage.engine.CreateObject("Buy Looks").AddComponent<Zelvorn::BuyButtonLook>();
  std::vector<engine::Image*> buttons;
  for (int i = 0; i < 2; ++i) {
    // The buttons are added in entry order, because the look matches a button to the shop entry at
    // the same position.
    buttons.push_back(
        stage.Find(kShopPanel + "/Entry " + std::to_string(i) + "/Buy Button").GetComponent<engine::Image>());
    look.buyButtons.emplace_back(buttons.back());
  }
  // Placed on either side of the 100 gold in the bank: one price is met exactly, the other is 50
  // too high.
  stage.shop->powerUpgrades[0].currentPrice = 100;
  stage.shop->powerUpgrades[1].currentPrice = 150;
  stage.Frames(1);
  EXPECT_EQ(buttons[0]->color, look.readyColor) << "100 gold pays 100";
  EXPECT_EQ(buttons[1]->color, look.shortColor) << "but not 150";
  // Spends all of the gold, so entry 0 turns grey for want of money while it still has levels to
  // buy.
  stage.shop->Upgrade(0);
  stage.Frames(1);
  EXPECT_EQ(buttons[0]->color, look.shortColor) << "the gold is spent";
  // Plenty of gold for the two purchases that take entry 0 from level 1 to 3, the top. What
  // remains still covers entry 1, so entry 0 can now be grey only because it is maxed.
  stage.bank->AddGold(10000);
  stage.shop->Upgrade(0);
  stage.shop->Upgrade(0);
  stage.Frames(1);
  EXPECT_EQ(buttons[0]->color, look.shortColor) << "at MAX";
  EXPECT_EQ(buttons[1]->color, look.readyColor);
}

}  // namespace
