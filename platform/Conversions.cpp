#include "Conversions.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

template <typename Number> std::string shortest(Number value)
{
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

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

std::string formatNumber(double value)
{
    return shortest(value);
}

std::string formatSingle(float value)
{
    return shortest(value);
}

std::string formatInt16(std::int16_t value)
{
    return shortest(int(value));
}

double integerPart(double value)
{
    return std::floor(value);
}

} // namespace platform
