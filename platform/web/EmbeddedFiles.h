// The pictures and the icon, compiled into the program (the table is written by the build).
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include <cstddef>
#include <string>

namespace platform {

struct EmbeddedFile {
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
};

// Null when there is no such file.
const EmbeddedFile* embeddedFile(const std::string& name);

} // namespace platform
