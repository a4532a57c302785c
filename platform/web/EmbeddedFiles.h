// The pictures and the icon, compiled into the program (the table is written by the build).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

struct EmbeddedFile {
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
};

// Null when there is no such file.
const EmbeddedFile* embeddedFile(const std::string& name);

// Every embedded file whose name ends so (".gif").
std::vector<const EmbeddedFile*> embeddedFilesEndingIn(const std::string& ending);

} // namespace platform
