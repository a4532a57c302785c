#include "Conversions.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {
namespace {

const char* skipBlanks(const std::string& text)
{
    const char* first = text.c_str();
    while (*first == ' ')
        ++first;
    return first;
}

// snprintf and strtod are in every standard library, which from_chars and to_chars for doubles
// are not; they write and read the locale's decimal point, which a toolkit may have set to a
// comma, so the point is swapped for it both ways.
char decimalPoint()
{
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? *point : '.';
}

std::string fixedDigits(double value, int decimals)
{
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
    std::string text = digits;
    for (char& c : text)
        if (c == decimalPoint())
            c = '.';
    return text;
}

double readDouble(std::string digits)
{
    for (char& c : digits)
        if (c == '.')
            c = decimalPoint();
    return digits.empty() ? 0 : std::strtod(digits.c_str(), nullptr);
}

// A leading number as the caption starts with it: sign, digits, a point and more digits, an
// exponent; what follows is not read.
std::string leadingNumber(const char* text)
{
    const char* end = text;
    if (*end == '-' || *end == '+')
        ++end;
    while (*end >= '0' && *end <= '9')
        ++end;
    if (*end == '.')
        for (++end; *end >= '0' && *end <= '9';)
            ++end;
    if (*end == 'e' || *end == 'E') {
        const char* exponent = end + 1;
        if (*exponent == '-' || *exponent == '+')
            ++exponent;
        if (*exponent >= '0' && *exponent <= '9') {
            end = exponent;
            while (*end >= '0' && *end <= '9')
                ++end;
        }
    }
    return std::string(text, end);
}

} // namespace

double parseDouble(const std::string& text)
{
    return readDouble(leadingNumber(skipBlanks(text)));
}

std::int32_t parseInt32(const std::string& text)
{
    const char* first = skipBlanks(text);
    std::int32_t value = 0;
    std::from_chars(first, text.c_str() + text.size(), value);
    return value;
}

// Fixed notation with the fewest decimals that read back to the same value; a whole number has
// none, and a double never needs more than its 17 significant digits below its leading one.
std::string formatNumber(double value)
{
    if (!std::isfinite(value))
        return fixedDigits(value, 0);
    constexpr int MostDecimals = std::numeric_limits<double>::max_exponent10 + 20;
    std::string digits;
    for (int decimals = 0; decimals <= MostDecimals; ++decimals) {
        digits = fixedDigits(value, decimals);
        if (readDouble(digits) == value)
            break;
    }
    return digits;
}

std::string formatInt16(std::int16_t value)
{
    return std::to_string(int(value));
}

double integerPart(double value)
{
    return std::floor(value);
}

} // namespace platform
