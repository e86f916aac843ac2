/*
 * Builds a button and, when rank data and an icon layer are at hand, lays a half-size badge of two
 * sprites on that layer.
 */
#include "ui/RankProgressButton.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/nodes/Sprite.h"
#include "state/GameDataForRankInfo.h"
#include "ui/ButtonGraphics.h"

std::shared_ptr<RankProgressButton> RankProgressButton::create() {
    auto button = gn_vantic_allocator<RankProgressButton>::alloc();
    if (!button->init()) return {};
    return button;
}

bool RankProgressButton::init() {
    if (!engine::Node::init()) return false;
    _button = ButtonGraphics::create(static_cast<ButtonGraphicTypes>(126), "");
    if (_button) addChild(_button);
    _rankInfo = GameDataForRankInfo::createWithStatus(false);
    auto badge = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    // Reports success even without the badge, so owners must allow for button() or rankInfo()
    // being empty.
    if (!badge || !_rankInfo || !_button || !_button->iconLayer()) return true;
    badge->setScale(0.5f);
    _button->iconLayer()->addChild(badge.get());
    // The background goes in first, so that the rank's own frame lies over it.
    for (const std::string& frame : {_rankInfo->badgeBackgroundFrame, _rankInfo->badgeFrame})
        if (auto layer = GNUtils::createSprite(frame)) badge->addChild(layer.get());
    return true;
}
