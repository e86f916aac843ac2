#pragma once

#include <string>

namespace engine {

// A downloaded picture kept as a file. The stand-in decodes nothing: PNG or JPEG bytes (told by their signature)
// are written unchanged, anything else is refused.
class DownloadedImage {
public:
    static bool isPngOrJpeg(const std::string& bytes);
    // False (logged) for other bytes or a failed write; the old file then stays.
    static bool save(const std::string& bytes, const std::string& path);
};

} // namespace engine
