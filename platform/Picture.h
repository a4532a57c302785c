// A picture loaded once from the program's embedded resources; cells share it by reference.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QSize;
using QRgb = unsigned int;

namespace platform {

class Picture {
public:
    // Fails loudly: a picture missing from the executable is a build fault.
    Picture(const std::string& resourcePath, std::string description);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The picture's identity; cells showing the same picture have the same handle.
    std::uint32_t Handle() const { return handle_; }

    // What the picture shows, in words, for screen readers.
    const std::string& description() const { return description_; }

    const QImage& image() const { return *image_; }

    // The picture stretched nearest-neighbour over a flat background, inside a one-pixel black frame
    // if asked, at a size in device pixels: an opaque image ready to copy to the screen. Made once per
    // size and kept while the background stays, since cells repaint on every tick of their reel and
    // stretching and blending the picture on every paint was most of that cost.
    const QImage& composed(const QSize& devicePixels, double devicePixelRatio, QRgb background, bool framed) const;

private:
    struct Composed;

    std::unique_ptr<QImage> image_;
    mutable std::vector<std::unique_ptr<Composed>> composed_;  // unique_ptr: references stay valid
    std::string description_;
    std::uint32_t handle_;
};

} // namespace platform
