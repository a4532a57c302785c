// The numbers in the captions: read back and written as the game's code expects, on every toolchain.
#include "Conversions.h"

#include "Doctest.h"

#include <string>

TEST_CASE("captions read as numbers")
{
    struct Case {
        const char* text;
        double value;
    };
    // Leading blanks are skipped and reading stops at the first character that cannot belong to
    // the number. "1e" gives 1, as an exponent without digits is left out; text with no number at
    // its front, or no text at all, gives 0 and no error.
    const Case cases[] = {
        {"20", 20},     {"0", 0},       {"  17", 17},   {"26 coins", 26}, {"-3", -3},   {"2.5", 2.5},
        {"1e3", 1000},  {"1e", 1},      {"", 0},        {"手持ち", 0},    {".5", 0.5},  {"12.75x", 12.75},
    };
    for (const Case& c : cases) {
        CAPTURE(c.text);
        CHECK(platform::parseDouble(c.text) == c.value);
    }
    CHECK(platform::parseInt32("7") == 7);
    CHECK(platform::parseInt32(" 42abc") == 42);
    CHECK(platform::parseInt32("x") == 0);
}

TEST_CASE("numbers written as plain digits")
{
    struct Case {
        double value;
        const char* text;
    };
    // 1e15 is written out in full, without an exponent, and 0.1 in its short form, not as the
    // longer binary value behind it.
    const Case cases[] = {
        {20, "20"},          {0, "0"},       {26, "26"},          {7, "7"},
        {1e15, "1000000000000000"},          {0.5, "0.5"},        {0.1, "0.1"},
        {-4, "-4"},          {2.25, "2.25"}, {123456789012.0, "123456789012"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.value);
        CHECK(platform::formatNumber(c.value) == c.text);
    }
    // Every whole number the balance can reach reads back to itself.
    for (int coins = 0; coins <= 2000; ++coins)
        REQUIRE(platform::parseDouble(platform::formatNumber(coins)) == coins);
    CHECK(platform::formatInt16(-32768) == "-32768");
    CHECK(platform::integerPart(7.9) == 7);
    // Rounds down and not towards zero: -0.5 gives -1, where a cast to int would give 0.
    CHECK(platform::integerPart(-0.5) == -1);
}
