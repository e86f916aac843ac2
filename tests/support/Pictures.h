#pragma once

#include "engine/debugdraw/Image.h"

#include <string>

// Where a test leaves a picture for a person to open: build/pictures/NAME.png (the folder is made when missing).
std::string picturePath(const std::string& name);

// Something is drawn (not black) within three pixels of the picture pixel.
bool litNear(const engine::Image& image, int x, int y);
