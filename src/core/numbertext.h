#pragma once
// Number text as every table of the program writes and reads it: fixed decimals with
// "." whatever the desktop's locale, shortened by Nullenweg, and a lenient reader that
// never reports an error. None of this may depend on the C locale: Qt sets it from the
// environment at start, and a German desktop would otherwise turn "." into ",".
#include <string>
#include <string_view>

namespace motra::core {

// Fixed-point text with `decimals` digits after a "." (none and no point for 0;
// a negative count counts as 0). No blanks, no thousands separators, no exponent.
// A negative value keeps its "-" also when it rounds to zero ("-0.00000").
// Rounding is half away from zero, judged on the value's decimal expansion taken to
// 18 significant digits (themselves rounded half away from zero from the exact
// expansion): 0.0625 at 3 gives "0.063", while 2.675 (stored as
// 2.67499999999999982...) at 2 gives "2.67". Beyond the 18th digit every digit is 0,
// so 1234567890123456768.0 at 0 gives "1234567890123456770". A value that is not finite gives "";
// callers guard against that before they write a cell.
std::string FormatFixed(double value, int decimals);

// Removes trailing zeros after a decimal point and then a trailing point.
// A text without "." is returned unchanged, so "100" and "250" keep their zeros.
std::string Nullenweg(const std::string& s);

// Nullenweg(FormatFixed(value, decimals)): the text of a number in a table cell.
std::string ZahlText(double value, int decimals);

// Lenient number reading. Never fails and reports nothing.
// Leading blanks (space, tab) are skipped. Then the longest prefix of the form
//   [+|-] digits [. digits] [(e|E) [+|-] digits]
// (the mantissa may start with "." but needs at least one digit; an exponent is taken
// only when it has a digit) is read with "." as the separator. Anything after that
// prefix is ignored: "1.5abc" reads 1.5, "1,5" reads 1, "1e" reads 1, "7 " reads 7.
// A text that does not start with such a number ("", "abc", "-", ".", ",5") reads 0.
// A value too large for a double also reads 0, and one too small reads 0, so the
// result is always finite.
double ReadNumber(std::string_view text);

// The numeric key filter of the table cells and the length entry: digits, "-", ".",
// Backspace (8) and Enter (13) pass unchanged, "," becomes ".", any other key gives
// '\0' (drop the key). Single characters only: a second "." is not stopped.
char Nurzahlen(char c);

}  // namespace motra::core
