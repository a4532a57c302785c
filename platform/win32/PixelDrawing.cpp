#include "PixelDrawing.h"

namespace platform {

void drawPixels(HDC dc, const PixelImage& image, LONG left, LONG top)
{
    if (image.width <= 0 || image.height <= 0)
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;  // top-down, as the image's rows run
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, left, top, DWORD(image.width), DWORD(image.height), 0, 0, 0, UINT(image.height),
                      image.pixels.data(), &info, DIB_RGB_COLORS);
}

} // namespace platform
