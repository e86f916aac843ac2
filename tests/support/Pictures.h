#pragma once

#include <string>

// Where a test leaves a picture for a person to open: build/pictures/NAME.png.
std::string picturePath(const std::string& name);
