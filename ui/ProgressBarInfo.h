#pragma once

#include <memory>

namespace engine {
class Sprite;
}

// What a ProgressBarController needs to know of the three pieces of a fill bar. The caller makes the sprites,
// anchors them (the slice at (0, 0.5), the ends at (a, 0.5)) and adds them to a node of its own. Widths in points
// at scale 1.
class ProgressBarInfo {
public:
    float borderWidth = 0; // one end piece: 14 for the gameplay bar, 12.5 for the rank and machine bars
    float sliceWidth = 0;  // the slice image: 10 in every user
    float maxWidth = 0;    // the full bar
    std::shared_ptr<engine::Sprite> sliceSprite;
    std::shared_ptr<engine::Sprite> leftBorderSprite;
    // Drawn mirrored, so it may show the same image as the left piece.
    std::shared_ptr<engine::Sprite> rightBorderSprite;
};
