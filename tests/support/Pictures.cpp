#include "tests/support/Pictures.h"

std::string picturePath(const std::string& name) {
    return std::string(GAME_TEST_BINARY_DIR) + "/pictures/" + name + ".png";
}

bool litNear(const engine::Image& image, int x, int y) {
    for (int py = y - 3; py <= y + 3; ++py)
        for (int px = x - 3; px <= x + 3; ++px)
            if (image.pixel(px, py) != engine::Rgb{}) return true;
    return false;
}
