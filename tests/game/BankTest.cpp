// The gold bank and the gold magnet, driven directly: amounts, labels and the store, the
// insufficient-gold warning, damaged stored amounts, and what a magnet contact pays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "game/Gold.h"
#include "game/GoldMagnet.h"
#include "tests/game/EconomyStage.h"

namespace {

const std::string kGoldText = "/Canvas/Gold Display/Gold Text";

TEST(Bank, StartsFromTheSceneAmountAndKeepsEveryChange) {
  EconomyStage stage;
  ASSERT_TRUE(stage.Load());
  EXPECT_EQ(stage.Label(kGoldText), "0") << "nothing stored: the scene's amount, shown at once";
  stage.bank->AddGold(1500);
  EXPECT_EQ(stage.Label(kGoldText), "1500");
  EXPECT_EQ(stage.Prefs().GetFloat("Gold"), 1500.0f);
  stage.bank->SpendGold(1500);
  EXPECT_EQ(stage.Label(kGoldText), "0") << "spending exactly the amount leaves 0";
  // The default of -1 tells a stored 0 from a key that is missing.
  EXPECT_EQ(stage.Prefs().GetFloat("Gold", -1), 0.0f);

  stage.bank->AddGold(20);
  const engine::LogCapture log;
  // One more than the 20 in the bank, so the spend is refused as a whole: amount, label and store
  // all keep 20.
  stage.bank->SpendGold(21);
  EXPECT_EQ(log.Lines(), (std::vector<engine::LogLine>{{engine::LogLevel::Warning, "Insufficient Gold"}}));
  EXPECT_EQ(stage.bank->Amount(), 20.0f);
  EXPECT_EQ(stage.Label(kGoldText), "20");
  EXPECT_EQ(stage.Prefs().GetFloat("Gold"), 20.0f);
  EXPECT_TRUE(stage.Events("insufficient_gold").empty()) << "SpendGold plays no sound";

  const auto changes = stage.Events("gold");
  // The three changes are +1500, -1500 and +20; the refused spend records none.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0]["amount"], 1500.0);
  EXPECT_EQ(changes[0]["reason"], "hook");
  EXPECT_EQ(changes[1]["amount"], -1500.0);
  EXPECT_EQ(changes[1]["reason"], "spend");
}

TEST(Bank, UpArrowAddsFiveHundredAndStoresIt) {
  EconomyStage stage;
  ASSERT_TRUE(stage.Load());
  // The key is pushed again for each frame, and the store is read after each: 500, then 1000, so
  // one press pays once.
  for (int press = 1; press <= 2; ++press) {
    stage.engine.PendingInput().keysDown.push_back("up");
    stage.Frames(1);
    EXPECT_EQ(stage.Prefs().GetFloat("Gold"), 500.0f * press);
  }
  EXPECT_EQ(stage.Events("gold").back()["reason"], "shortcut");
}

TEST(Bank, DamagedStoredAmountReadsAsTheSceneDefaultWithOneWarningAndStaysStored) {
  // One value is finite but negative, the other is not finite; both have to fall back to the
  // scene's 0.
  for (const float damaged : {-5.0f, std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(damaged);
    EconomyStage stage;
    stage.Prefs().SetFloat("Gold", damaged);
    // Capturing starts before the load because the stored amount is read, and warned about, while
    // the scene loads.
    const engine::LogCapture log;
    ASSERT_TRUE(stage.Load());
    EXPECT_EQ(stage.bank->Amount(), 0.0f);
    EXPECT_EQ(stage.Label(kGoldText), "0");
    size_t warnings = 0;
    // Counts just the warnings that name the key in quotes, so an unrelated warning does not
    // disturb the count.
    for (const auto& line : log.Lines())
      if (line.level == engine::LogLevel::Warning && line.text.find("\"Gold\"") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1u);
    EXPECT_EQ(stage.Prefs().GetFloat("Gold"), damaged) << "nothing stored is lost before the next change";
  }
}

// One contact and its outcome. The factor is set on the magnet in every row but counts only with
// multiplierOn: 10 with factor 3 pays 10 when it is off and 30 when it is on. The amount paid is
// compared with the whole bank, which works because each row's stage starts from 0.
struct Contact {
  const char* name;
  const char* tag;
  bool hasGold;
  bool multiplierOn;
  int32_t value, factor;
  float paid;
  bool sound, removed;
};

const Contact kContacts[] = {
    {"plain pickup", "Gold", true, false, 10, 3, 10, true, true},
    {"multiplied pickup", "Gold", true, true, 10, 3, 30, true, true},
    {"value 5 times 2", "Gold", true, true, 5, 2, 10, true, true},
    {"gold tag without a Gold component: sound, no pay", "Gold", false, true, 0, 3, 0, true, false},
    {"another tag: nothing at all", "Power", true, true, 10, 3, 0, false, false},
};

TEST(Bank, MagnetContacts) {
  for (const Contact& c : kContacts) {
    SCOPED_TRACE(c.name);
    EconomyStage stage;
    ASSERT_TRUE(stage.Load());
    auto* magnet =
        stage.Find("/Level Holder/economy-corridor/Main Cube/Gold Magnet").GetComponent<Zelvorn::GoldMagnet>();
    magnet->multiplycValue = c.multiplierOn;
    magnet->multiplicvalue = c.factor;
    engine::SceneObject& thing = stage.engine.CreateObject("Thing");
    thing.SetTag(c.tag);
    auto& collider = thing.AddComponent<engine::BoxCollider>();
    if (c.hasGold) thing.AddComponent<Zelvorn::Gold>().goldValue = c.value;
    // Forgets events from loading, so a coin sound found below comes from this contact.
    stage.events.clear();
    // The contact is reported by a direct call, so the two objects need not overlap and no physics
    // step has to run first.
    magnet->OnTriggerContact(collider);
    EXPECT_EQ(stage.bank->Amount(), c.paid);
    EXPECT_EQ(stage.Events("sound", "/Audio/Coin").size(), c.sound ? 1u : 0u);
    // Pay and sound are checked right after the call, the removal only after a frame, which gives
    // a deferred removal time to take effect.
    stage.Frames(1);
    EXPECT_EQ(stage.engine.Find("/Thing") == nullptr, c.removed);
  }
}

// A scene without a bank is broken scene data: a contact and a purchase each say so in one error
// line instead of paying into nothing; the pickup still goes.
TEST(Bank, WithoutABankMagnetAndShopRefuseWithOneErrorLine) {
  EconomyStage stage;
  ASSERT_TRUE(stage.Load());
  // The shop reads its entries in its first frame, so this one has to run before entry 0 can be
  // bought.
  stage.Frames(1);
  // The bank goes at once, not at the end of a frame, so both calls below already find none. The
  // stage's bank pointer must not be used from here on.
  stage.engine.RemoveNow(stage.bank->Object());
  auto* magnet = stage.Find("/Level Holder/economy-corridor/Main Cube/Gold Magnet").GetComponent<Zelvorn::GoldMagnet>();
  engine::SceneObject& thing = stage.engine.CreateObject("Thing");
  // Taking the tag from the magnet itself gets the contact past the tag check and on to the
  // payment.
  thing.SetTag(magnet->goldTag);
  auto& collider = thing.AddComponent<engine::BoxCollider>();
  thing.AddComponent<Zelvorn::Gold>().goldValue = 10;
  // Capturing starts after the setup, so the two lines expected are those of the contact and the
  // purchase, in that order.
  const engine::LogCapture log;
  magnet->OnTriggerContact(collider);
  stage.shop->Upgrade(0);
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
  EXPECT_EQ(lines[0].text, magnet->Object().Path() + ": no EconomicSystem in the scene takes the 10 gold of /Thing");
  EXPECT_EQ(lines[1].text, "/Upgrade Shop: no EconomicSystem in the scene to pay for power entry 0");
  stage.Frames(1);
  EXPECT_EQ(stage.engine.Find("/Thing"), nullptr);
  EXPECT_TRUE(stage.Events("gold").empty());
}

}  // namespace
