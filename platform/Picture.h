// A picture loaded once from the program's embedded resources; cells share it by reference.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Pixels row by row from the top left, each 0xAARRGGBB with straight (not premultiplied) alpha.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// The alpha of a wholly opaque pixel, to be combined with its 0x00RRGGBB.
constexpr std::uint32_t Opaque = 0xFF000000;

class Picture {
public:
    // Fails loudly: a picture missing from the executable is a build fault.
    Picture(const std::string& resourceName, std::string description);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The picture's identity; cells showing the same picture have the same handle.
    std::uint32_t Handle() const { return handle_; }

    // What the picture shows, in words, for screen readers.
    const std::string& description() const { return description_; }

    // The picture as the system decoded it.
    const PixelImage& pixels() const { return pixels_; }

private:
    PixelImage pixels_;
    std::string description_;
    std::uint32_t handle_;
};

} // namespace platform
