#include "Conversions.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

const char* skipBlanks(const std::string& text)
{
    const char* first = text.c_str();
    while (*first == ' ')
        ++first;
    return first;
}

} // namespace

double parseDouble(const std::string& text)
{
    const char* first = skipBlanks(text);
    double value = 0;
    std::from_chars(first, text.c_str() + text.size(), value);
    return value;
}

std::int32_t parseInt32(const std::string& text)
{
    const char* first = skipBlanks(text);
    std::int32_t value = 0;
    std::from_chars(first, text.c_str() + text.size(), value);
    return value;
}

// Fixed notation, shortest digits that read back to the same value; the largest double has
// 309 digits before the point.
std::string formatNumber(double value)
{
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    return std::string(digits, result.ptr);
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
