// The cache of composed cells and lamps that every backend paints from: one image for all the
// controls that show the same, made once, never mistaken for a gone picture's, and let go as soon
// as no control can come back to it.
#include "ImageCache.h"
#include "Picture.h"

#include "Doctest.h"

#include <cstddef>
#include <functional>
#include <numeric>
#include <new>
#include <string>
#include <vector>

namespace {

using platform::CellLook;
using platform::PixelImage;

constexpr std::uint32_t Grey = 0xC0C0C0;
constexpr std::uint32_t White = 0xFFFFFF;

// A cache of composed pixels that counts what it made and is told of what goes.
struct CountedCache {
    CountedCache() : cache([this](PixelImage&) { ++forgotten; }) {}

    const PixelImage& image(const void* cell, const platform::Picture* picture, const CellLook& look)
    {
        return cache.image(cell, look, [&] {
            ++made;
            return platform::composeCell(picture, look);
        });
    }

    platform::ImageCache<CellLook, PixelImage> cache;
    int made = 0;
    int forgotten = 0;
};

// How many pixels of the shown image are not those of the image expected, to say how far off it is.
int pixelsUnlike(const PixelImage& shown, const PixelImage& expected)
{
    if (shown.width != expected.width || shown.height != expected.height)
        return -1;
    return std::inner_product(shown.pixels.begin(), shown.pixels.end(), expected.pixels.begin(), 0, std::plus<>(),
                              std::not_equal_to<>());
}

// Two cells, known to the cache by their addresses.
int CellA = 0;
int CellB = 0;

} // namespace

TEST_CASE("cells that show the same look share one image, made the first time it is asked for")
{
    const platform::Picture bear("bear.gif", "くま");
    const platform::Picture pig("pig.gif", "ぶた");
    CountedCache images;
    const CellLook bearCell(&bear, Grey, 40, 30, 1);
    const CellLook pigCell(&pig, Grey, 40, 30, 1);

    const PixelImage& first = images.image(&CellA, &bear, bearCell);
    CHECK(&images.image(&CellB, &bear, bearCell) == &first);
    images.image(&CellA, &pig, pigCell);
    // Back to the bear, as a turning reel comes back to each picture.
    CHECK(&images.image(&CellA, &bear, bearCell) == &first);
    CHECK(images.made == 2);
    CHECK(images.forgotten == 0);
    CHECK(pixelsUnlike(first, platform::composeCell(&bear, bearCell)) == 0);
}

TEST_CASE("a picture made where a gone one lay gets an image of its own")
{
    alignas(platform::Picture) std::byte storage[sizeof(platform::Picture)];
    CountedCache images;
    auto* bear = new (storage) platform::Picture("bear.gif", "くま");
    const CellLook bearCell(bear, Grey, 40, 30, 1);
    // CellA keeps the bear's image: its reel may come back to it.
    images.image(&CellA, bear, bearCell);
    bear->~Picture();
    auto* pig = new (storage) platform::Picture("pig.gif", "ぶた");
    REQUIRE(static_cast<void*>(pig) == static_cast<void*>(storage));
    const CellLook pigCell(pig, Grey, 40, 30, 1);

    const PixelImage& shown = images.image(&CellB, pig, pigCell);
    INFO("the pig's cell was given the gone bear's image where it counts 2 made and unlike pixels");
    CHECK(images.made == 2);
    CHECK(pixelsUnlike(shown, platform::composeCell(pig, pigCell)) == 0);
    pig->~Picture();
}

TEST_CASE("an image goes when no cell can come back to it")
{
    const platform::Picture bear("bear.gif", "くま");
    const platform::Picture pig("pig.gif", "ぶた");
    CountedCache images;
    images.image(&CellA, &bear, CellLook(&bear, Grey, 40, 30, 1));
    images.image(&CellA, &pig, CellLook(&pig, Grey, 40, 30, 1));
    images.image(&CellB, &pig, CellLook(&pig, Grey, 40, 30, 1));
    REQUIRE(images.cache.size() == 2);

    SUBCASE("the window's colour changes: the old colour's images are no use to it")
    {
        images.image(&CellA, &bear, CellLook(&bear, White, 40, 30, 1));
        // The bear on grey went; the pig on grey stays for CellB.
        CHECK(images.forgotten == 1);
        CHECK(images.cache.size() == 2);
        images.image(&CellB, &pig, CellLook(&pig, White, 40, 30, 1));
        CHECK(images.forgotten == 2);
        CHECK(images.cache.size() == 2);
    }
    SUBCASE("the cells go with their window")
    {
        images.cache.forget(&CellA);
        CHECK(images.forgotten == 1);
        images.cache.forget(&CellB);
        CHECK(images.forgotten == 2);
        CHECK(images.cache.size() == 0);
        // Forgetting twice, or a cell that showed nothing, lets nothing go twice.
        images.cache.forget(&CellA);
        CHECK(images.forgotten == 2);
    }
}

TEST_CASE("a lamp going on and off keeps both images; another size lets them go")
{
    platform::ImageCache<platform::LampLook, int> lamps;
    int made = 0;
    const auto make = [&made] { return ++made; };
    const platform::LampLook lit{0x00FFFF, 0, 20, 20, 1};
    const platform::LampLook unlit{0xFFFFFF, 0, 20, 20, 1};

    lamps.image(&CellA, lit, make);
    lamps.image(&CellA, unlit, make);
    CHECK(lamps.image(&CellA, lit, make) == 1);
    CHECK(made == 2);
    lamps.image(&CellA, {0x00FFFF, 0, 40, 40, 2}, make);
    CHECK(made == 3);
    CHECK(lamps.size() == 1);
}
