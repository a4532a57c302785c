// The program's own GIF decoder: hand-packed files for what the symbols do not use (no interlace,
// a local palette, an offset frame, a clear code mid-stream), and damaged files that must come out
// empty rather than crash or read past their end. The symbols themselves are checked against their
// maps in the picture tests.
#include "GifDecoding.h"

#include "Doctest.h"
#include <windows.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t Red = 0xFFFF0000u;
constexpr std::uint32_t Green = 0xFF00FF00u;

struct FrameSpec {
    int left, top, width, height;
    Bytes codes; // the LZW data, already packed
    int minimumCodeBits = 2;
};

void addWord(Bytes& bytes, int value)
{
    bytes.push_back(std::uint8_t(value & 0xFF));
    bytes.push_back(std::uint8_t(value >> 8));
}

// A 4 x 2 screen without a global palette, index 0 transparent, and one frame with a local
// palette of black, red, green and blue.
Bytes gifWith(const FrameSpec& frame)
{
    Bytes bytes{'G', 'I', 'F', '8', '9', 'a'};
    addWord(bytes, 4);
    addWord(bytes, 2);
    bytes.insert(bytes.end(), {0x00, 0x00, 0x00});
    bytes.insert(bytes.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00});
    bytes.push_back(0x2C);
    for (int value : {frame.left, frame.top, frame.width, frame.height})
        addWord(bytes, value);
    bytes.push_back(0x81);
    bytes.insert(bytes.end(), {0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF});
    bytes.push_back(std::uint8_t(frame.minimumCodeBits));
    bytes.push_back(std::uint8_t(frame.codes.size()));
    bytes.insert(bytes.end(), frame.codes.begin(), frame.codes.end());
    bytes.insert(bytes.end(), {0x00, 0x3B});
    return bytes;
}

platform::PixelImage decode(const Bytes& bytes)
{
    return platform::decodeGif(bytes.data(), bytes.size());
}

Bytes embeddedSymbol()
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, L"BEAR_GIF", MAKEINTRESOURCEW(10));
    REQUIRE(found);
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
    return Bytes(data, data + SizeofResource(module, found));
}

} // namespace

// At -O3 GCC 12 takes the table's vectors for "maybe uninitialized" on the path that would take a
// half-built table apart again; every one is built before it is read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
TEST_CASE("hand-packed frames land on their screen with their palette, transparent elsewhere")
{
    struct Case {
        const char* what;
        FrameSpec frame;
        std::vector<std::uint32_t> expected; // the 4 x 2 screen, row by row
    };
    // Codes of 3 bits, least significant first: clear 4, end 5, the first new code 6.
    const Case cases[] = {
        {"three reds from a code defined by its own use (4 1 6 5), at (1, 1)",
         {1, 1, 3, 1, {0x8C, 0x0B}}, {0, 0, 0, 0, 0, Red, Red, Red}},
        {"red, a clear code, then green (4 1 4 2 5)", {0, 0, 2, 1, {0x0C, 0x55}}, {Red, Green, 0, 0, 0, 0, 0, 0}},
        {"the transparent index, black in the palette, stays clear (4 0 5)", {0, 0, 1, 1, {0x44, 0x01}},
         {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        CAPTURE(test.what);
        const platform::PixelImage image = decode(gifWith(test.frame));
        REQUIRE(image.width == 4);
        REQUIRE(image.height == 2);
        CHECK(image.pixels == test.expected);
    }
}
#pragma GCC diagnostic pop

TEST_CASE("a file that cannot be a whole picture decodes to nothing")
{
    const FrameSpec good{1, 1, 3, 1, {0x8C, 0x0B}};
    REQUIRE(decode(gifWith(good)).width == 4);
    Bytes notGif = gifWith(good);
    notGif[0] = 'J';
    FrameSpec offScreen = good;
    offScreen.left = 2;
    FrameSpec tooFewPixels = good;
    tooFewPixels.width = 4;
    FrameSpec codeNotDefined = good;
    codeNotDefined.codes = {0x3C, 0x0B}; // 4 7 ...: 7 before anything defines it
    FrameSpec codeWidthTooLarge = good;
    codeWidthTooLarge.minimumCodeBits = 9;
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"not a GIF", notGif},
        {"the frame reaches past the screen", gifWith(offScreen)},
        {"the codes end before the frame is full", gifWith(tooFewPixels)},
        {"a code that is not in the table", gifWith(codeNotDefined)},
        {"codes wider than a GIF allows", gifWith(codeWidthTooLarge)},
        {"no bytes", {}},
    };
    for (const auto& test : cases) {
        CAPTURE(test.what);
        const platform::PixelImage image = decode(test.bytes);
        CHECK(image.width == 0);
        CHECK(image.pixels.empty());
    }
    CHECK(platform::decodeGif(nullptr, 10).width == 0);
}

TEST_CASE("a symbol cut short anywhere, or with any byte spoilt, decodes to nothing or to its full size")
{
    const Bytes symbol = embeddedSymbol();
    REQUIRE(decode(symbol).width == 32);
    // Only the trailer may go: the last sub-block's end is the image's end.
    for (std::size_t length = 0; length + 1 < symbol.size(); ++length) {
        CAPTURE(length);
        const Bytes cut(symbol.begin(), symbol.begin() + std::ptrdiff_t(length));
        CHECK(decode(cut).pixels.empty());
    }
    CHECK(decode(Bytes(symbol.begin(), symbol.end() - 1)).width == 32);
    int whole = 0;
    for (std::size_t at = 0; at < symbol.size(); ++at)
        for (const std::uint8_t spoilt : {std::uint8_t(0x00), std::uint8_t(0xFF)}) {
            Bytes bytes = symbol;
            bytes[at] = spoilt;
            const platform::PixelImage image = decode(bytes);
            CAPTURE(at);
            CHECK(image.pixels.size() == std::size_t(image.width) * std::size_t(image.height));
            CHECK((image.width == 0 || image.width == (bytes[6] | bytes[7] << 8)));
            whole += image.width != 0;
        }
    // A spoilt colour or aspect ratio still leaves a whole picture.
    CHECK(whole > 0);
}
