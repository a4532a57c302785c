// Conversions between numbers and decimal text, as the captions hold them.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Reads the leading decimal number of the text; text without one reads as 0.
double parseDouble(const std::string& text);
std::int32_t parseInt32(const std::string& text);

// Plain decimal digits, however large: no blank, no plus sign, no exponent, and no decimal point
// for a whole number.
std::string formatNumber(double value);
std::string formatInt16(std::int16_t value);

// The integer part, rounding towards minus infinity.
double integerPart(double value);

} // namespace platform
