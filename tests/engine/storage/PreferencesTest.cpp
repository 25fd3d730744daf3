/*
 * Checks that stored preferences come back with the value and type they were written with, and
 * that refused or failed writes change nothing and leave an error line. Tests write through one
 * store object and usually open a second one on the same path, so the second answers from the file
 * and not from the first one's memory. Write and ExpectReadsBackOnlyAsItsType share the Stored
 * variant, which lets one table mix ints, floats and strings. The fixture is built anew for every
 * test, so no stored value or log line carries over.
 */
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "tests/engine/storage/PreferencesFixture.h"

namespace engine::test {
namespace {

using StoragePreferencesTest = PreferencesFixture;

using Stored = std::variant<std::int32_t, float, std::string>;

// The alternative held by the variant picks the setter, so the literal in a table row decides the
// stored type: 3.0f goes to SetFloat, 3 to SetInt.
void Write(Preferences& store, const std::string& key, const Stored& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // The branches are chosen at compile time because v has one fixed type per instantiation,
        // and passing a string to SetInt would not compile.
        if constexpr (std::is_same_v<T, std::int32_t>) {
          store.SetInt(key, v);
        } else if constexpr (std::is_same_v<T, float>) {
          store.SetFloat(key, v);
        } else {
          store.SetString(key, v);
        }
      },
      value);
}

// Reads key as each type with sentinel defaults: only the stored type may give the value back.
void ExpectReadsBackOnlyAsItsType(const Preferences& store, const std::string& key, const Stored& value) {
  // No table here stores these values, so getting one back means that the getter fell back to its
  // default.
  constexpr std::int32_t kIntDefault = -424242;
  constexpr float kFloatDefault = -4242.5f;
  const std::string stringDefault = "<default>";
  const std::int32_t asInt = store.GetInt(key, kIntDefault);
  const float asFloat = store.GetFloat(key, kFloatDefault);
  const std::string asString = store.GetString(key, stringDefault);

  EXPECT_TRUE(store.HasKey(key)) << key;
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    EXPECT_EQ(asInt, *number) << key;
  } else {
    EXPECT_EQ(asInt, kIntDefault) << key;
  }
  if (const auto* number = std::get_if<float>(&value)) {
    // Bits are compared because -0.0f == 0.0f: a store that lost the sign would pass a plain
    // comparison, while 0x80000000 and 0 differ.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(asFloat), std::bit_cast<std::uint32_t>(*number))
        << key << " read " << asFloat;
  } else {
    EXPECT_EQ(asFloat, kFloatDefault) << key;
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    EXPECT_EQ(asString, *text) << key;
  } else {
    EXPECT_EQ(asString, stringDefault) << key;
  }
}

TEST_F(StoragePreferencesTest, ValuesRoundTripWithTheirTypeBeforeAndAfterReopening) {
  // The nul row passes its length 3, since a string built from the bare literal would end after
  // "a". The last row puts quotes and SQL into the key, which must come through as plain data.
  const std::vector<std::pair<std::string, Stored>> cases = {
      {"zero", 0},
      {"negative", -17},
      {"int min", std::numeric_limits<std::int32_t>::min()},
      {"int max", std::numeric_limits<std::int32_t>::max()},
      {"float whole", 3.0f},  // must not come back as the int 3
      {"float tenth", 0.1f},
      {"float negative zero", -0.0f},
      {"float smallest", std::numeric_limits<float>::denorm_min()},
      {"float largest", std::numeric_limits<float>::max()},
      {"float infinity", -std::numeric_limits<float>::infinity()},
      {"string empty", std::string()},
      {"string digits", std::string("12")},  // must not come back as the int 12
      {"string decimal", std::string("3.5")},
      {"string unicode", std::string("Zelvorn \xE2\x9C\x93 \xF0\x9F\x8E\xB2")},
      {"string with nul", std::string("a\0b", 3)},
      {"key with 'quote\"s; DROP TABLE preferences;--", std::string("value with 'quotes'")},
  };
  {
    // The scope ends the writing store before the file is opened again. All writes come before the
    // first read, so a write that disturbed another key would show too.
    Preferences store = OpenStore();
    for (const auto& [key, value] : cases) {
      Write(store, key, value);
    }
    for (const auto& [key, value] : cases) {
      ExpectReadsBackOnlyAsItsType(store, key, value);
    }
  }
  const Preferences reopened = OpenStore();
  for (const auto& [key, value] : cases) {
    ExpectReadsBackOnlyAsItsType(reopened, key, value);
  }
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(StoragePreferencesTest, AbsentKeysGiveTheirDefaults) {
  const Preferences store = OpenStore();
  EXPECT_FALSE(store.HasKey("Gold"));
  EXPECT_EQ(store.GetInt("Gold", 7), 7);
  EXPECT_EQ(store.GetFloat("Gold", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("Gold", "none"), "none");
}

TEST_F(StoragePreferencesTest, OverwritingAndDeletingLastAcrossReopening) {
  {
    Preferences store = OpenStore();
    store.SetInt("state", 1);
    store.SetFloat("state", 2.0f);  // another type replaces the value
    store.SetInt("Gold", 5);
    store.DeleteKey("Gold");
    store.DeleteKey("never stored");
    // A key holds one value of one type: once the float has replaced the int 1, asking for an int
    // gives the default -1, neither the old 1 nor a converted 2.
    EXPECT_EQ(store.GetFloat("state", 0.0f), 2.0f);
    EXPECT_EQ(store.GetInt("state", -1), -1);
    EXPECT_FALSE(store.HasKey("Gold"));
  }
  const Preferences reopened = OpenStore();
  EXPECT_EQ(reopened.GetFloat("state", 0.0f), 2.0f);
  EXPECT_EQ(reopened.GetInt("state", -1), -1);
  EXPECT_FALSE(reopened.HasKey("Gold"));
  // Had the delete not reached the file, this would read 5 instead of the default 9.
  EXPECT_EQ(reopened.GetInt("Gold", 9), 9);
}

TEST_F(StoragePreferencesTest, ObserverSeesEachWriteInStableText) {
  Preferences store = OpenStore();
  std::vector<PreferenceWrite> writes;
  // Set before the first write, so the six calls below give six records in call order.
  store.SetWriteObserver([&writes](const PreferenceWrite& write) { writes.push_back(write); });

  store.SetInt("Levels_Levels_System", -12);
  store.SetFloat("Gold", 0.1f);
  store.SetFloat("Whole", 3.0f);
  store.SetFloat("Huge", 1e30f);
  store.SetString("Name", "a b");
  store.DeleteKey("Name");

  // Floats are recorded in short text, 0.1f as 0.1 and 3.0f as 3, so the type name is what tells
  // that 3 from an int. A delete carries an empty value.
  EXPECT_EQ(writes, (std::vector<PreferenceWrite>{{"Levels_Levels_System", "int", "-12"},
                                                  {"Gold", "float", "0.1"},
                                                  {"Whole", "float", "3"},
                                                  {"Huge", "float", "1e+30"},
                                                  {"Name", "string", "a b"},
                                                  {"Name", "delete", ""}}));
}

TEST_F(StoragePreferencesTest, NotANumberIsRefusedAndTheOldValueKept) {
  Preferences store = OpenStore();
  store.SetFloat("Gold", 4.0f);
  int observed = 0;
  // Attached after the write of 4, so the count covers the refused NaN alone.
  store.SetWriteObserver([&observed](const PreferenceWrite&) { ++observed; });

  store.SetFloat("Gold", std::numeric_limits<float>::quiet_NaN());

  EXPECT_EQ(store.GetFloat("Gold", 0.0f), 4.0f);
  // A second store opened on the same file shows that the 4 is still there too, not just in the
  // first store's memory.
  EXPECT_EQ(OpenStore().GetFloat("Gold", 0.0f), 4.0f);
  EXPECT_EQ(observed, 0);
  const std::vector<LogLine> lines = log_.Lines();
  // Asserted rather than expected, because lines[0] would be out of range if nothing was logged.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Error);
  EXPECT_NE(lines[0].text.find("\"Gold\""), std::string::npos) << lines[0].text;
}

TEST_F(StoragePreferencesTest, AWriteThatLooksLikeTheStoredValueButIsNotReachesTheFile) {
  // The left value is stored first and the right one written over it. Skipping "unchanged" writes
  // by a loose comparison would go wrong on pairs such as 0.0f and -0.0f, or 1 and 1.0f. The last
  // three pairs really are the same.
  const std::pair<Stored, Stored> cases[] = {
      {0.0f, -0.0f},
      {1, 1.0f},
      {1.0f, 1},
      {std::string("1"), 1},
      {1, std::string("1")},
      {2, 3},
      {0.1f, 0.1000001f},
      {std::string("a"), std::string("a ")},
      {7, 7},
      {0.5f, 0.5f},
      {std::string("x"), std::string("x")},
  };
  int observed = 0;
  for (const auto& [stored, written] : cases) {
    {
      Preferences store = OpenStore();
      Write(store, "key", stored);
      // Put in place between the two writes, so the setup write is not counted and eleven rows
      // give a count of eleven.
      store.SetWriteObserver([&observed](const PreferenceWrite&) { ++observed; });
      Write(store, "key", written);
    }
    ExpectReadsBackOnlyAsItsType(OpenStore(), "key", written);
  }
  EXPECT_EQ(observed, static_cast<int>(std::size(cases)));  // an unchanged value is a write too
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(StoragePreferencesTest, AMissingFileIsMadeByTheFirstWriteWithWhatAnotherLaunchStoredMeanwhile) {
  const std::filesystem::path file = folder_ / "later.sqlite3";
  // Opening a path without a file succeeds, and creating the file waits until something has to be
  // stored.
  Preferences first = Preferences::Open(file);
  EXPECT_TRUE(first.IsOpen());
  EXPECT_EQ(first.GetInt("Gold", 7), 7);
  EXPECT_FALSE(std::filesystem::exists(file));  // reading alone makes nothing

  // This temporary store makes the file and is gone at the end of the statement. The next write
  // has to join that file rather than replace it, and first must then see a state that did not
  // exist when it was opened.
  Preferences::Open(file).SetInt("state", 1);  // another launch gets there first
  first.SetInt("Gold", 3);

  EXPECT_EQ(first.GetInt("Gold"), 3);
  EXPECT_EQ(first.GetInt("state"), 1);
  const Preferences reopened = Preferences::Open(file);
  EXPECT_EQ(reopened.GetInt("Gold"), 3);
  EXPECT_EQ(reopened.GetInt("state"), 1);
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(StoragePreferencesTest, UnwritableFolderGivesDefaultsAndDropsEachWriteWithAnError) {
  // A plain file stands where a folder is needed, so nothing can be created below it, whatever the
  // user's permissions. The temporary stream closes at the end of this statement, before the store
  // opens.
  std::ofstream(folder_ / "not-a-folder") << "x";
  const std::filesystem::path file = folder_ / "not-a-folder" / "prefs.sqlite3";
  Preferences store = Preferences::Open(file);
  int observed = 0;
  store.SetWriteObserver([&observed](const PreferenceWrite&) { ++observed; });

  store.SetInt("Gold", 3);
  store.SetString("Name", "x");
  store.DeleteKey("Gold");

  EXPECT_FALSE(store.IsOpen());
  EXPECT_FALSE(store.HasKey("Gold"));
  EXPECT_EQ(store.GetInt("Gold", 8), 8);
  EXPECT_EQ(observed, 0);
  const std::vector<LogLine> lines = log_.Lines();
  ASSERT_EQ(lines.size(), 4u);  // the open, then one per dropped write
  for (const LogLine& line : lines) {
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
  }
  // Lines keep the order of the calls: 0 is the open, 1 the write of Gold, 2 the write of Name and
  // 3 the delete.
  EXPECT_NE(lines[1].text.find("\"Gold\""), std::string::npos) << lines[1].text;
  EXPECT_NE(lines[2].text.find("\"Name\""), std::string::npos) << lines[2].text;
}

}  // namespace
}  // namespace engine::test
