#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Numbers as German texts: blanks around them, an optional sign, leading zeros and a decimal comma.

namespace quelt::util {

bool isInteger(std::string_view text);

/// Digits and at most one comma. A lone sign or comma passes.
bool isDecimalWithComma(std::string_view text);
bool isAmountWithTwoDecimals(std::string_view text);

// Normalising trims first, and keeps a '-' unless it says otherwise; a '+' always goes.

/// Without its sign.
std::string stripSign(std::string_view text);

/// Without its sign; "0" when nothing is left.
std::string unsignedDigits(std::string_view text);

/// "0" when there is nothing but the sign.
std::string normalizeInteger(std::string_view text);

/// With a "0" in front when it starts with no digit: ",5" becomes "0,5".
std::string normalizeSign(std::string_view text);

/// Without needless leading zeros: "-007,50" becomes "-7,50".
std::string normalizeNumber(std::string_view text);

/// Without its sign, and filled up with zeros.
std::string zeroPad(std::string_view text, std::size_t width);

/// The sign does not count towards the width.
std::string zeroPadSigned(std::string_view text, std::size_t width);

/// "1234567,89" becomes "1.234.567,89". Throws std::out_of_range for the empty text.
std::string formatThousands(std::string_view text);

/// Rounded to `decimals` digits behind a comma.
std::string formatFixed(double value, int decimals);

// Reading never fails: a text of another form is 0.

double parseDecimal(std::string_view text);

/// Infinite beyond the range of float.
float parseDecimalAsFloat(std::string_view text);

/// Drops the fraction, and clamps to the range.
std::int64_t parseInt64Text(std::string_view text);

/// The integer that the text begins with, as std::atoi reads it, clamped to 32 bits.
std::int32_t atoiText(std::string_view text);
std::int32_t atolText(std::string_view text);

/// The decimal point of the process's locale.
std::string decimalPointText();

}  // namespace quelt::util
