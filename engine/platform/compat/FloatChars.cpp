/*
 * Writes float and double values as decimal text that reads back unchanged, and reads such text
 * back, leaving all rounding to printf, strtof and strtod. Writing settles the sign and special
 * values, lets Shortest search for the digits, lays them out in Fixed or Scientific form and
 * copies them out through Put. Reading works the other way round: Read scans for the end of the
 * number itself and hands the C library just that stretch. Both directions convert through
 * ReadBack, so the digits chosen when writing are tested by the conversion that later reads them.
 */
#include "engine/platform/compat/FloatChars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace engine::compat {

namespace {

// A value as decimal digits d1 d2 ... dn and the power of ten of d1.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// A float goes through strtof, because reading a double and narrowing it would round twice and
// could land on a neighbouring float.
template <class T>
T ReadBack(const std::string& text) {
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(text.c_str(), nullptr);
  else
    return std::strtod(text.c_str(), nullptr);
}

// Needs at least one digit. Digits "15" with exponent 2 give "1.5e+02"; a single digit gets no
// point, as in "1e+23".
std::string Scientific(const Decimal& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + exponent;
}

// Adds one to the last digit; a carry out of the first digit raises the exponent.
Decimal Up(Decimal d) {
  // "1299" becomes "1300". "999" with exponent 2 turns to "000", then "1000", and loses its last
  // zero: "100" with exponent 3, so the digit count stays the same.
  int i = static_cast<int>(d.digits.size()) - 1;
  while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
  if (i >= 0) {
    ++d.digits[i];
  } else {
    d.digits.insert(d.digits.begin(), '1');
    d.digits.pop_back();
    ++d.exponent;
  }
  return d;
}

// Takes one from the last digit; "1000" becomes "9999" one power lower.
Decimal Down(Decimal d) {
  // The first digit is never 0 here, so the loop stops before it runs off the front.
  int i = static_cast<int>(d.digits.size()) - 1;
  while (i >= 0 && d.digits[i] == '0') d.digits[i--] = '9';
  --d.digits[i];
  if (d.digits[0] == '0') {
    d.digits.erase(d.digits.begin());
    d.digits.push_back('9');
    --d.exponent;
  }
  return d;
}

// The nearest `count`-digit decimal, correctly rounded by printf.
template <class T>
Decimal Nearest(T value, int count) {
  // One digit stands before the point, hence count - 1 after it. With count 2, 0.15 prints as
  // "1.5e-01" and gives digits "15" and exponent -1.
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
  Decimal d;
  const char* p = text;
  for (; *p != 'e'; ++p)
    if (*p != '.') d.digits += *p;
  d.exponent = std::atoi(p + 1);
  return d;
}

// The fewest digits that read back as `value` (positive, finite), the closest of them on a tie.
// The nearest decimal of a length can miss while its neighbour hits: just above a power of two
// the gap below is half the gap above.
template <class T>
Decimal Shortest(T value) {
  // The loop ends because 9 digits identify every finite float and 17 every finite double.
  for (int count = 1;; ++count) {
    const Decimal nearest = Nearest(value, count);
    if (ReadBack<T>(Scientific(nearest)) == value) return nearest;
    for (const Decimal& other : {Up(nearest), Down(nearest)})
      if (other.digits.size() == static_cast<size_t>(count) && ReadBack<T>(Scientific(other)) == value) return other;
  }
}

// Fixed form of the digits; an integer too long for them is written exactly, which every
// candidate of that length ties with and which lies closest.
template <class T>
std::string Fixed(T value, const Decimal& d) {
  // With no digit left for a fraction the number is an integer: "12" with exponent 3 is 1200. The
  // largest double has 309 digits, which the buffer holds.
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent >= count - 1) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
  }
  // "125" with exponent 1 splits after two digits into "12.5"; "5" with exponent -3 gets two zeros
  // after the point, "0.005".
  if (d.exponent >= 0) return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
  return "0." + std::string(-d.exponent - 1, '0') + d.digits;
}

enum class Form { Shortest, Fixed, Scientific };

// All or nothing: a text that does not fit leaves the range untouched. No terminating null is
// written, so the caller must use the returned end.
std::to_chars_result Put(char* first, char* last, const std::string& text) {
  if (last - first < static_cast<std::ptrdiff_t>(text.size())) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

template <class T>
std::to_chars_result Write(char* first, char* last, T value, Form form) {
  // The sign comes from the sign bit, not from a comparison with zero, so that -0.0 keeps its
  // minus.
  std::string text = std::signbit(value) ? "-" : "";
  const T magnitude = std::fabs(value);
  // NaN and infinity must leave before Shortest: NaN equals nothing, so no candidate would ever
  // match, and neither prints the 'e' that Nearest scans for.
  if (std::isnan(value)) return Put(first, last, text + "nan");
  if (std::isinf(value)) return Put(first, last, text + "inf");
  if (magnitude == 0) return Put(first, last, text + (form == Form::Scientific ? "0e+00" : "0"));
  const Decimal d = Shortest(magnitude);
  const std::string fixed = form == Form::Scientific ? "" : Fixed(magnitude, d);
  const std::string scientific = form == Form::Fixed ? "" : Scientific(d);
  // 10000 stays fixed, as "1e+04" is just as long; 100000 becomes "1e+05", one character shorter.
  if (form == Form::Fixed || (form == Form::Shortest && fixed.size() <= scientific.size()))
    return Put(first, last, text + fixed);
  return Put(first, last, text + scientific);
}

template <class T>
std::to_chars_result WriteIn(char* first, char* last, T value, std::chars_format format) {
  if (format == std::chars_format::fixed) return Write(first, last, value, Form::Fixed);
  if (format == std::chars_format::scientific) return Write(first, last, value, Form::Scientific);
  return {first, std::errc::invalid_argument};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of `word` (lower case) at the start of [p, last), ignoring case, or 0.
size_t StartsWith(const char* p, const char* last, const char* word) {
  const size_t length = std::strlen(word);
  // Checked first, so that the comparison cannot read past last. Setting bit 0x20 below turns an
  // upper-case ASCII letter into its lower-case one.
  if (static_cast<size_t>(last - p) < length) return 0;
  for (size_t i = 0; i < length; ++i)
    if ((p[i] | 0x20) != word[i]) return 0;
  return length;
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value, std::chars_format format) {
  if (format == std::chars_format::hex) return {first, std::errc::invalid_argument};
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  // The longer word is tried first; otherwise "infinity" would match as "inf" and leave "inity"
  // unread.
  if (size_t n = StartsWith(p, last, "infinity") ? 8 : StartsWith(p, last, "inf")) {
    value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return {p + n, std::errc()};
  }
  if (size_t n = StartsWith(p, last, "nan")) {
    p += n;
    if (p != last && *p == '(') {
      // The bracketed part counts only when it is closed: "nan(ab" ends right after "nan".
      const char* q = p + 1;
      while (q != last && (IsDigit(*q) || std::isalpha(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
      if (q != last && *q == ')') p = q + 1;
    }
    value = negative ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
    return {p, std::errc()};
  }
  // Digits may be missing on one side of the point, so ".5" and "5." pass and "." does not.
  // nonZero later tells a written zero from a number too small for the type.
  bool anyDigit = false, nonZero = false;
  for (; p != last && IsDigit(*p); ++p) anyDigit = true, nonZero |= *p != '0';
  if (p != last && *p == '.')
    for (++p; p != last && IsDigit(*p); ++p) anyDigit = true, nonZero |= *p != '0';
  if (!anyDigit) return {first, std::errc::invalid_argument};
  // general has both bits set, which makes the exponent optional; scientific alone demands one,
  // and fixed alone stops before the 'e'.
  const bool scientific = (static_cast<int>(format) & static_cast<int>(std::chars_format::scientific)) != 0;
  const bool fixed = (static_cast<int>(format) & static_cast<int>(std::chars_format::fixed)) != 0;
  if (scientific && p != last && (*p == 'e' || *p == 'E')) {
    // p moves on only once an exponent digit is seen, so under general "1e+" reads as 1 and ends
    // before the 'e'.
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (q != last && IsDigit(*q)) {
      while (q != last && IsDigit(*q)) ++q;
      p = q;
    } else if (!fixed) {
      return {first, std::errc::invalid_argument};
    }
  } else if (scientific && !fixed) {
    return {first, std::errc::invalid_argument};
  }
  // The copy ends where the scan ended. The caller's range need not be null-terminated, and under
  // fixed the library would otherwise take the exponent of "1e5" too.
  const T read = ReadBack<T>(std::string(first, p));
  // Written infinities have already returned, so an infinite result here means overflow. "0.000"
  // has no nonzero digit and passes as a true zero.
  if (std::isinf(read) || (read == 0 && nonZero)) return {p, std::errc::result_out_of_range};
  value = read;
  return {p, std::errc()};
}

}  // namespace

std::to_chars_result FloatToChars(char* first, char* last, float value) {
  return Write(first, last, value, Form::Shortest);
}
std::to_chars_result FloatToChars(char* first, char* last, double value) {
  return Write(first, last, value, Form::Shortest);
}
std::to_chars_result FloatToChars(char* first, char* last, float value, std::chars_format format) {
  return WriteIn(first, last, value, format);
}
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format) {
  return WriteIn(first, last, value, format);
}
// Each error returns before value is assigned, so a default the caller put there survives
// malformed text as well.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value, std::chars_format format) {
  return Read(first, last, value, format);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value, std::chars_format format) {
  return Read(first, last, value, format);
}

}  // namespace engine::compat
