#include "CellPainting.h"

#include <algorithm>

namespace platform {

PixelImage composeCell(const PixelImage* picture, std::uint32_t backgroundRgb, int width, int height,
                       int frameWidth)
{
    constexpr std::uint32_t Opaque = 0xFF000000;
    constexpr std::uint32_t Black = 0xFF000000;
    PixelImage cell{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height),
                                                              Opaque | backgroundRgb)};
    const int insideWidth = width - 2 * frameWidth;
    const int insideHeight = height - 2 * frameWidth;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t& pixel = cell.pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            const int ix = x - frameWidth;
            const int iy = y - frameWidth;
            if (ix < 0 || iy < 0 || ix >= insideWidth || iy >= insideHeight) {
                pixel = Black;
                continue;
            }
            if (!picture)
                continue;
            const std::uint32_t source =
                picture->at(ix * picture->width / insideWidth, iy * picture->height / insideHeight);
            // The symbols mark one palette entry transparent and nothing half so.
            if ((source >> 24) >= 0x80)
                pixel = Opaque | (source & 0xFFFFFF);
        }
    return cell;
}

std::vector<LampPixel> lampPixels(int width, int height, int lineWidth)
{
    const long diameter = std::min(width, height);
    // Measured in half pixels from the box's centre to a pixel's centre, so that all stays whole.
    auto inCircle = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return false;
        const long dx = 2L * x + 1 - width;
        const long dy = 2L * y + 1 - height;
        return dx * dx + dy * dy <= diameter * diameter;
    };
    // The outline is the circle's own edge: pixels that lie within lineWidth steps of one outside
    // it, across or along, so the line is closed and as thick everywhere.
    auto onEdge = [&](int x, int y) {
        for (int step = 1; step <= lineWidth; ++step)
            if (!inCircle(x - step, y) || !inCircle(x + step, y) || !inCircle(x, y - step) || !inCircle(x, y + step))
                return true;
        return false;
    };
    std::vector<LampPixel> pixels(std::size_t(width) * std::size_t(height), LampPixel::Outside);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (inCircle(x, y))
                pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                    onEdge(x, y) ? LampPixel::Outline : LampPixel::Fill;
    return pixels;
}

} // namespace platform
