#include "PixelDrawing.h"

namespace platform {

void drawPixels(HDC dc, const PixelImage& image, LONG left, LONG top)
{
    drawRows(dc, image, 0, image.height, left, top);
}

// The rows are a top-down image of their own, starting at the first row's pixels.
void drawRows(HDC dc, const PixelImage& image, int firstRow, int rowCount, LONG left, LONG top)
{
    if (image.width <= 0 || rowCount <= 0 || firstRow < 0 || firstRow + rowCount > image.height)
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -rowCount;  // top-down, as the image's rows run
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, left, top, DWORD(image.width), DWORD(rowCount), 0, 0, 0, UINT(rowCount),
                      image.pixels.data() + std::size_t(firstRow) * std::size_t(image.width), &info, DIB_RGB_COLORS);
}

} // namespace platform
