// The stand-in against the compiler's own library (libstdc++ here) on a large table of values:
// each must give the same characters, the same end and the same result code.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/compat/FloatChars.h"

namespace {

using engine::compat::FloatFromChars;
using engine::compat::FloatToChars;

// The unsigned integer as wide as T, as std::bit_cast needs equal sizes. Comparing bits tells -0
// from 0 and lets a NaN equal itself, neither of which == does.
template <class T>
using Bits = std::conditional_t<std::is_same_v<T, float>, uint32_t, uint64_t>;

// Powers of two with their neighbours, subnormals, integer-valued numbers, random bit patterns.
template <class T>
std::vector<T> Table() {
  using Limits = std::numeric_limits<T>;
  // Some entries sit where rounding shows. Floats near 67108872 are 8 apart, so the shorter digits
  // 67108870 already name the same float. 9007199254740993 is 2^53 + 1, which a double cannot
  // hold, so the entry becomes 9007199254740992.
  std::vector<T> values{0,
                        -T(0),
                        Limits::infinity(),
                        -Limits::infinity(),
                        Limits::quiet_NaN(),
                        Limits::max(),
                        Limits::lowest(),
                        Limits::min(),
                        Limits::denorm_min(),
                        T(0.1),
                        T(1) / 3,
                        T(67108872),
                        T(1e22),
                        T(1e23),
                        T(9007199254740993.0)};
  // Starts at the exponent of the smallest subnormal, -125 - 24 = -149 for float and -1021 - 53 =
  // -1074 for double, and ends at the largest finite power. Among normal numbers the gap below a
  // power of two is half the gap above it, so both neighbours are added.
  for (int e = Limits::min_exponent - Limits::digits; e < Limits::max_exponent; ++e) {
    const T power = std::ldexp(T(1), e);
    values.insert(values.end(), {power, std::nextafter(power, T(0)), std::nextafter(power, Limits::infinity())});
  }
  // Positive values are ordered like their bit patterns, so these are the 1999 smallest
  // subnormals.
  for (Bits<T> bits = 1; bits < 2000; ++bits) values.push_back(std::bit_cast<T>(bits));
  const Bits<T> smallestNormal = std::bit_cast<Bits<T>>(Limits::min());
  // Crosses the border between the formats: the 1000 largest subnormals, then the 1000 smallest
  // normal numbers.
  for (Bits<T> bits = smallestNormal - 1000; bits < smallestNormal + 1000; ++bits)
    values.push_back(std::bit_cast<T>(bits));
  // The fixed seed gives the same table in every run, so a mismatch can be reproduced.
  std::mt19937_64 random(20270104);
  for (int i = 0; i < 20000; ++i) {
    // The random shift of 0 to 63 bits spreads the integers over all magnitudes; without it nearly
    // all would be close to the 64-bit limit. With a shift of 0 the top bit may survive, which
    // makes the number negative.
    const int64_t integer = static_cast<int64_t>(random() >> (random() % 64));
    values.insert(values.end(), {static_cast<T>(integer), static_cast<T>(integer) + T(0.5)});
  }
  for (int i = 0; i < 100000; ++i) {
    // For float the cast keeps the low 32 bits. Patterns that happen to be NaN are dropped, so the
    // quiet NaN listed at the top is the only one in the table.
    const T value = std::bit_cast<T>(static_cast<Bits<T>>(random()));
    if (!std::isnan(value)) values.push_back(value);
  }
  return values;
}

// first must be the start of the buffer the result points into. The string's length carries the
// returned end into the comparison. After an error the buffer's content is unspecified, so only
// the code is compared.
std::string Text(std::to_chars_result result, char* first) {
  return result.ec == std::errc() ? std::string(first, result.ptr) : "error " + std::to_string(int(result.ec));
}

// nullopt is the plain, shortest form.
const std::optional<std::chars_format> kForms[] = {std::nullopt, std::chars_format::fixed,
                                                   std::chars_format::scientific};

// Writes every value in all three forms with both libraries, each into its own buffer of the same
// size, and compares the texts. A missing form calls the overload without a format, since
// chars_format::general is a different request.
template <class T>
void ExpectSameText(const std::vector<T>& values, size_t bufferSize) {
  std::vector<char> expected(bufferSize), actual(bufferSize);
  char* const want = expected.data();
  char* const got = actual.data();
  int mismatches = 0;
  for (const T value : values) {
    for (const std::optional<std::chars_format>& form : kForms) {
      const std::string wantText = Text(
          form ? std::to_chars(want, want + bufferSize, value, *form) : std::to_chars(want, want + bufferSize, value),
          want);
      const std::string gotText = Text(
          form ? FloatToChars(got, got + bufferSize, value, *form) : FloatToChars(got, got + bufferSize, value), got);
      // The count rises only on a mismatch, and just the first ten are printed, so a broad failure
      // does not flood the log. The check after the loop still reports the total.
      if (wantText != gotText && ++mismatches <= 10)
        ADD_FAILURE() << "bits " << std::bit_cast<Bits<T>>(value) << " form " << (form ? int(*form) : 0)
                      << ": libstdc++ \"" << wantText << "\", stand-in \"" << gotText << "\"";
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << values.size() << " values";
}

TEST(FloatCharsTest, FloatsWriteAsTheFullLibraryWritesThem) { ExpectSameText(Table<float>(), 512); }

// 512 characters hold every form: the smallest subnormal, 5e-324, takes 326 in fixed form, "0."
// and 324 decimals.
TEST(FloatCharsTest, DoublesWriteAsTheFullLibraryWritesThem) { ExpectSameText(Table<double>(), 512); }

// A float's fixed form is up to 39 digits long and a double's 309 before its fraction.
TEST(FloatCharsTest, TooSmallABufferIsRefusedAsTheFullLibraryRefusesIt) {
  // The sizes let some forms fit and others not. In 4 characters 1.5 fits as "1.5" but not as
  // "1.5e+00"; in 8, 5e-324 fits in scientific form but not in fixed.
  ExpectSameText(std::vector<float>{1.5f, 67108872.f, 1e-7f, 3.4e38f, 123456.f}, 4);
  ExpectSameText(std::vector<double>{1e300, 1e-300, 0.1, 5e-324}, 8);
}

// Reads the same characters with both libraries and compares how far each got, its result code and
// the bits of the value.
template <class T>
void ExpectSameReading(const std::string& text, std::chars_format format) {
  const char* first = text.data();
  const char* last = first + text.size();
  T want = T(-42), got = T(-42);  // a value out of range must stay as it was
  const auto wanted = std::from_chars(first, last, want, format);
  const auto read = FloatFromChars(first, last, got, format);
  EXPECT_EQ(read.ptr - first, wanted.ptr - first) << '"' << text << '"';
  EXPECT_EQ(read.ec, wanted.ec) << '"' << text << '"';
  EXPECT_EQ(std::bit_cast<Bits<T>>(got), std::bit_cast<Bits<T>>(want)) << '"' << text << '"' << " read " << got;
}

TEST(FloatCharsTest, EdgesOfTheGrammarAndTheRangeReadAsTheFullLibraryReadsThem) {
  // After the malformed and partly readable texts come the limits of the range. Half the smallest
  // float subnormal is about 7.006e-46, so 7e-46 lies just below the rounding border and 8e-46
  // above it; the two 2.47e-324 texts do the same for double. The last text is exactly halfway
  // between 1 and the next float, and the one before it falls just short.
  const char* const texts[] = {"0",
                               "-0",
                               "1",
                               "1.5",
                               ".5",
                               "5.",
                               ".",
                               "-",
                               "",
                               "+1",
                               " 1",
                               "e5",
                               "1e",
                               "1e+",
                               "1e-5",
                               "1E5",
                               "1e+05x",
                               "00012.50",
                               "0x1p3",
                               "inf",
                               "-INF",
                               "infinity",
                               "infinit",
                               "nan",
                               "-nan",
                               "nan(123)",
                               "nan(",
                               "nanx",
                               "1e38",
                               "3.4028235e38",
                               "3.5e38",
                               "1e39",
                               "1e308",
                               "1.8e308",
                               "1e400",
                               "-1e400",
                               "1e-38",
                               "1.4e-45",
                               "7e-46",
                               "8e-46",
                               "2.4703282292062327e-324",
                               "2.4703282292062328e-324",
                               "4.9e-324",
                               "1e-400",
                               "0.000000000000000000000000000000000000000000000000000000001",
                               "123456789012345678901234567890",
                               "9007199254740993",
                               "67108872",
                               "1.00000005960464477539062499",
                               "1.000000059604644775390625"};
  // The format changes how much of a text counts: "1e-5" is read whole as general, only up to the
  // "1" as fixed, and "1.5" is refused as scientific because it has no exponent.
  for (const char* text : texts)
    for (const std::chars_format format :
         {std::chars_format::general, std::chars_format::fixed, std::chars_format::scientific}) {
      ExpectSameReading<float>(text, format);
      ExpectSameReading<double>(text, format);
    }
}

// Every shortest text of the table reads back as the value it was written from.
template <class T>
void ExpectRoundTrip() {
  // Ample for the plain form, which takes the shorter of fixed and scientific: a double such as
  // -2.2250738585072014e-308 needs 24 characters.
  char text[64];
  for (const T value : Table<T>()) {
    if (std::isnan(value)) continue;
    // The standard library does the writing, so a failure here points at FloatFromChars alone. No
    // terminating zero is written; the reader has to stop at end.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    T read{};
    const auto result = FloatFromChars(text, end, read);
    ASSERT_EQ(result.ec, std::errc()) << std::string(text, end);
    ASSERT_EQ(result.ptr, end);
    // Comparing bits also demands that "-0" comes back with its sign.
    ASSERT_EQ(std::bit_cast<Bits<T>>(read), std::bit_cast<Bits<T>>(value)) << std::string(text, end);
  }
}

TEST(FloatCharsTest, ShortestTextsReadBackExactly) {
  ExpectRoundTrip<float>();
  ExpectRoundTrip<double>();
}

}  // namespace
