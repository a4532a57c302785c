// A picture loaded once from the program's embedded resources; cells share it by reference.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QImage;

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

private:
    std::unique_ptr<QImage> image_;
    std::string description_;
    std::uint32_t handle_;
};

} // namespace platform
