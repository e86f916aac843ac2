#pragma once

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/nodes/Sprite.h"
#include "ui/ProgressBarController.h"
#include "ui/ProgressBarInfo.h"

#include <memory>
#include <string>

namespace ui_detail {

// The fill of a bar: a node at (x, 0) of its owner holding a left end, a right end (both of endFrame, anchored at
// endAnchorX) and a slice, and the controller that draws it, added hidden to the owner and set empty.
struct FillBar {
    std::shared_ptr<engine::Node> node;
    std::shared_ptr<engine::Sprite> leftEnd, rightEnd, slice;
    std::shared_ptr<ProgressBarController> controller;
};

inline FillBar makeFillBar(engine::Node& owner, float x, const std::string& endFrame, const std::string& sliceFrame,
                           float endAnchorX, float borderWidth, float maxWidth) {
    FillBar bar;
    bar.node = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (!bar.node) return bar;
    bar.node->setPosition(x, 0);
    owner.addChild(bar.node.get());
    const engine::Vec2 endAnchor(endAnchorX, 0.5f);
    bar.leftEnd = GNUtils::createSprite(endFrame, engine::Vec2(), 1, endAnchor);
    bar.rightEnd = GNUtils::createSprite(endFrame, engine::Vec2(), 1, endAnchor);
    bar.slice = GNUtils::createSprite(sliceFrame, engine::Vec2(), 1, engine::Vec2(0, 0.5f));
    for (const auto& piece : {bar.leftEnd, bar.rightEnd, bar.slice})
        if (piece) bar.node->addChild(piece.get());

    auto info = gn_managed_allocator<ProgressBarInfo>::alloc();
    info->borderWidth = borderWidth;
    info->sliceWidth = 10;
    info->maxWidth = maxWidth;
    info->sliceSprite = bar.slice;
    info->leftBorderSprite = bar.leftEnd;
    info->rightBorderSprite = bar.rightEnd;
    bar.controller = ProgressBarController::createWithProgressBarInfo(info);
    if (!bar.controller) return bar;
    owner.addChild(bar.controller.get());
    bar.controller->setVisible(false);
    bar.controller->updateBarWidthInstantlyWithRatio(0);
    return bar;
}

} // namespace ui_detail
