#include "CellPainting.h"

#include <algorithm>

namespace platform {

PixelImage composeCell(const PixelImage* picture, std::uint32_t backgroundRgb, int width, int height,
                       int frameWidth)
{
    constexpr std::uint32_t Black = 0xFF000000;
    PixelImage cell{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), Black)};
    const int insideWidth = width - 2 * frameWidth;
    const int insideHeight = height - 2 * frameWidth;
    if (insideWidth <= 0 || insideHeight <= 0)
        return cell;
    if (picture && (picture->width <= 0 || picture->height <= 0))
        picture = nullptr;
    // The picture's column under each column inside the frame, worked out once, not per pixel.
    std::vector<int> sourceColumns(std::size_t(insideWidth), 0);
    if (picture)
        for (int ix = 0; ix < insideWidth; ++ix)
            sourceColumns[std::size_t(ix)] = ix * picture->width / insideWidth;
    for (int iy = 0; iy < insideHeight; ++iy) {
        std::uint32_t* row = cell.pixels.data() + std::size_t(iy + frameWidth) * std::size_t(width) + std::size_t(frameWidth);
        const std::uint32_t* source =
            picture ? picture->pixels.data() + std::size_t(iy * picture->height / insideHeight) * std::size_t(picture->width)
                    : nullptr;
        for (int ix = 0; ix < insideWidth; ++ix) {
            std::uint32_t pixel = Opaque | backgroundRgb;
            // The symbols mark one palette entry transparent and nothing half so.
            if (source) {
                const std::uint32_t shown = source[sourceColumns[std::size_t(ix)]];
                if ((shown >> 24) >= 0x80)
                    pixel = Opaque | (shown & 0xFFFFFF);
            }
            row[ix] = pixel;
        }
    }
    return cell;
}

PixelImage composeCell(const Picture* picture, const CellLook& look)
{
    return composeCell(picture ? &picture->pixels() : nullptr, look.backgroundRgb, look.width, look.height,
                       look.frameWidth);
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
