/*
 * Judges a download by its leading bytes alone and passes accepted ones to the atomic write in
 * Files, so a picture cut short after its signature is still saved.
 */
#include "engine/io/DownloadedImage.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <vector>

namespace engine {

namespace {

const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
const unsigned char kJpeg[] = {0xff, 0xd8, 0xff};

bool startsWith(const std::string& bytes, const unsigned char* signature, std::size_t length) {
    // An empty or very short download would otherwise be read past its end.
    if (bytes.size() < length) return false;
    // Compared as unsigned: with a signed char 0x89 would be -119 and never equal 137.
    for (std::size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(bytes[i]) != signature[i]) return false;
    return true;
}

} // namespace

bool DownloadedImage::isPngOrJpeg(const std::string& bytes) {
    return startsWith(bytes, kPng, sizeof kPng) || startsWith(bytes, kJpeg, sizeof kJpeg);
}

bool DownloadedImage::save(const std::string& bytes, const std::string& path) {
    if (!isPngOrJpeg(bytes)) {
        log("image: %zu bytes for %s are neither PNG nor JPEG; not saved", bytes.size(), path.c_str());
        return false;
    }
    return Files::shared().writeBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

} // namespace engine
