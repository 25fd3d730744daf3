#pragma once
// Shortest round-trip float and double text, and its reading back, for standard libraries that
// lack the floating-point std::to_chars and std::from_chars (the browser build's). They give the
// same characters and results as a complete library, so that traces, dumps and stored values do
// not depend on where the game was built. Only plain (shortest), fixed and scientific forms.
#include <charconv>

namespace engine::compat {

// The shortest text that reads back as `value`, in fixed or scientific form, whichever is
// shorter (fixed on a tie). {last, value_too_large} when it does not fit.
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::to_chars_result FloatToChars(char* first, char* last, double value);
// The same in one form; chars_format::general and hex give invalid_argument.
std::to_chars_result FloatToChars(char* first, char* last, float value, std::chars_format format);
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format);

// Reads "[-]digits[.digits][e[+-]digits]", "inf", "infinity" or "nan[(chars)]" (any case) at
// `first`, correctly rounded. A number beyond the type's range, or one so small that it rounds
// to zero, gives result_out_of_range and leaves `value` alone. hex gives invalid_argument.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value,
                                      std::chars_format format = std::chars_format::general);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value,
                                      std::chars_format format = std::chars_format::general);

}  // namespace engine::compat
