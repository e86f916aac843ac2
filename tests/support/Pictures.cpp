#include "tests/support/Pictures.h"

std::string picturePath(const std::string& name) {
    return std::string(GAME_TEST_BINARY_DIR) + "/pictures/" + name + ".png";
}
