// doctest, and what a failed check prints of the values our tests compare: the text of a C string,
// not its address, and the items of a vector or an array, not {?}. (doctest's own switch for C
// strings, DOCTEST_CONFIG_TREAT_CHAR_STAR_AS_STRING, does not compile in Debian's 2.4.9.)
// Every test file includes this instead of <doctest.h>, so that all print alike.
#pragma once

#include <doctest.h>

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

namespace doctest {

namespace detail {

// Text items are quoted, so that a comma or a space inside one is seen for what it is.
template <typename Item>
String itemOf(const Item& item)
{
    if constexpr (std::is_convertible_v<const Item&, std::string_view>)
        return "\"" + toString(item) + "\"";
    else
        return toString(item);
}

template <typename Items>
String listOf(const Items& items)
{
    String text = "{";
    const char* separator = "";
    for (const auto& item : items) {
        text += separator;
        text += itemOf(item);
        separator = ", ";
    }
    return text + "}";
}

} // namespace detail

template <>
struct StringMaker<const char*> {
    static String convert(const char* text) { return text ? String(text) : String("(null)"); }
};

template <>
struct StringMaker<char*> {
    static String convert(const char* text) { return StringMaker<const char*>::convert(text); }
};

template <typename T>
struct StringMaker<std::vector<T>> {
    static String convert(const std::vector<T>& items) { return detail::listOf(items); }
};

template <typename T, std::size_t N>
struct StringMaker<std::array<T, N>> {
    static String convert(const std::array<T, N>& items) { return detail::listOf(items); }
};

} // namespace doctest
