/*
 * Builds the path for a test's picture and looks for drawn pixels in an image.
 */
#include "tests/support/Pictures.h"

#include <filesystem>
#include <system_error>

std::string picturePath(const std::string& name) {
    const std::string folder = std::string(GAME_TEST_BINARY_DIR) + "/pictures";
    // A fresh build folder has none yet.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder + "/" + name + ".png";
}

bool litNear(const engine::Image& image, int x, int y) {
    // Scans 7 by 7 pixels: x = 10 covers columns 7 to 13.
    for (int py = y - 3; py <= y + 3; ++py)
        for (int px = x - 3; px <= x + 3; ++px)
            if (image.pixel(px, py) != engine::Rgb{}) return true;
    return false;
}
