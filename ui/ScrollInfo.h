#pragma once

#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>

// What a screen fills in to make a content node draggable inside a fixed view (ScrollController).
class ScrollInfo {
public:
    static std::shared_ptr<ScrollInfo> create();

    bool scrollsHorizontally = true;
    bool scrollsVertically = false;
    // Content smaller than the view on an axis is centred in it on that axis.
    bool centersSmallContent = false;
    // Vertical resting positions are multiples of snapSpacing (points).
    bool snaps = false;
    float snapSpacing = 0;
    // The node that frames the view; kept, never read.
    std::shared_ptr<engine::Node> frameNode;
    // The node that moves.
    std::shared_ptr<engine::Node> contentNode;
    // The content node's resting position when nothing is scrolled.
    engine::Vec2 startPosition;
    engine::Size viewSize;
    engine::Size contentSize;
    // Where a touch starts scrolling, in the space in which the owner tests touches.
    engine::Rect touchArea;
};
