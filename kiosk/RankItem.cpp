/*
 * Builds one rank column as a tree of sprites and labels, fixed at creation from two lookups: the
 * player's league status and the rank's own record. Those give three states, passed, current and
 * locked, which decide the fill, the badge's colour and what stands under the name. Vertical
 * positions of box, badge and name follow from one rise value computed from the rank id, so they
 * must change together. After that the column changes only through the two badge tweens, which
 * move the badge node around a stored resting position.
 */
#include "kiosk/RankItem.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "kiosk/detail/PopupTexts.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/PopupController.h"
#include "ui/ScalableBgSprite.h"

#include <cmath>

namespace {

using kiosk_detail::addText;

namespace act = engine::act;
constexpr const char* kEmpty = "empty_popup.png";
constexpr float kBoxWidth = 228, kBoxExtra = 190, kCorner = 16, kInset = 5;
// The badge rests 42 below the top edge of its box; both badge tweens last 0.15 seconds.
constexpr float kBadgeBelowTop = 42, kTweenSeconds = 0.15f;

// Adds a grey-toned question mark to the parent and returns it, or returns an empty pointer with
// nothing added when the font label cannot be made. Used for the locked badge and the locked
// reward.
std::shared_ptr<engine::Label> questionMark(engine::Node& parent, const engine::Vec2& at, float scale) {
    auto label = gn_vantic_allocator<engine::Label>::wrap(
        engine::Label::createWithBMFont("double_font.fnt", "?", engine::TextHAlign::Center));
    if (!label) return label;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
    label->setPosition(at);
    label->setScale(scale);
    label->setColour(PopupController::normalTextColor());
    parent.addChild(label.get());
    return label;
}

} // namespace

RankItem::~RankItem() = default;

std::shared_ptr<RankItem> RankItem::createWithRankId(LeagueRankIds rankId) {
    auto item = gn_vantic_allocator<RankItem>::alloc();
    if (!item->initWithRankId(rankId)) return {};
    return item;
}

bool RankItem::initWithRankId(LeagueRankIds rankId) {
    if (!engine::Node::init()) return false;
    _rankId = rankId;
    auto status = GameDataForRankInfo::createWithStatus(false);
    auto rank = GameDataForRankInfo::createWithRankId(rankId);
    // Missing records are not a failure: the item is still returned, but with no children and no
    // badge node, which is why the tweens test for one. The reached flag then keeps its default of
    // true.
    if (!status || !rank) return true;
    // Once the top rank is full, each rank counts as passed and none is current, whatever the
    // status's rank id says.
    const bool passed = int(rankId) < status->rankId || status->isTopRankFull;
    _isCurrentRank = int(rankId) == status->rankId && !status->isTopRankFull;
    _isReached = passed || _isCurrentRank;
    // A current rank with a score of 30 in a span of 120 fills 0.25 of the box. A span of zero
    // gives 0 instead of a division by zero.
    _fillRatio = passed ? 1 : _isCurrentRank && status->rankSpan > 0 ? float(status->scoreInRank) / float(status->rankSpan) : 0;

    // Higher ranks stand on taller boxes.
    const float step = DebugVariables::sharedVariables()->competitionAltLayout ? 160 : 100;
    // The rise grows in line with the rank id: with a step of 100, rank 0 gives 0, rank 10 gives
    // 53 and rank 19 gives 100.
    const float r = std::round(float(int(rankId)) / 19.0f * step);
    const float height = r + kBoxExtra;
    // Each layer is built to the same size and place, so they cover one another exactly. Moving
    // the centre up by half the rise keeps the bottom edge at -95 for each rank and puts the top
    // at r + 95. The result may be empty, so callers test it.
    auto box = [&](const char* empty, const char* prefix, const char* overlay) {
        auto sprite = overlay ? ScalableBgSprite::createWithEmptySpriteName(empty, prefix, kBoxWidth, height, kCorner,
                                                                            overlay, kInset)
                              : ScalableBgSprite::createWithEmptySpriteName(empty, prefix, kBoxWidth, height, kCorner,
                                                                            kInset);
        if (sprite) sprite->setPosition(0, r / 2);
        return sprite;
    };
    _boxBase = box(kEmpty, "popup_box_color", nullptr);
    if (_boxBase) _boxBase->tintToColor({55, 55, 55});
    _boxGradient = box(kEmpty, "popup_box_color", "popup_box_gradient.png");
    if (_boxGradient) _boxGradient->updateOpacity(0.1f);
    _boxBorder = box(kEmpty, "popup_box_border", nullptr);
    _progressFill = box(kEmpty, "popup_box_color", nullptr);
    if (_progressFill) _progressFill->tintToColor({20, 140, 40});
    _progressGradient = box(kEmpty, "popup_box_color", "popup_box_gradient.png");
    if (_progressGradient) _progressGradient->updateOpacity(0.2f);
    _currentStroke = box(kEmpty, "popup_box_stroke", nullptr);
    if (_currentStroke) _currentStroke->tintToColor({40, 210, 80});
    // Insertion order is the stacking order: base, shade and border first, then the fill with its
    // shade, and the current rank's stroke last.
    for (const auto& part : {_boxBase, _boxGradient, _boxBorder})
        if (part) addChild(part.get());
    // On a locked rank the fill layers exist but are never attached, and the fill keeps its full
    // width because the ratio is not applied.
    if (_isReached) {
        for (const auto& part : {_progressFill, _progressGradient})
            if (part) addChild(part.get());
        if (_isCurrentRank && _currentStroke) addChild(_currentStroke.get());
        if (_progressFill) _progressFill->updateWidthAsProgressBarWithRatio(_fillRatio);
    }

    // r + 95 is the top edge of the box, so a rank with a rise of 53 has its badge at 106. The
    // name, the button and both tweens are placed from this point.
    _badgeBasePosition = engine::Vec2(0, r + 95 - kBadgeBelowTop);
    _badgeNode = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    // Two nested nodes: the outer one is moved and scaled by the tweens, the inner one holds the
    // frames, so that it can be tinted and handed to the button by itself.
    _badgeSprites = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (!_badgeNode || !_badgeSprites) return true;
    addChild(_badgeNode.get());
    _badgeNode->setPosition(_badgeBasePosition);
    _badgeNode->addChild(_badgeSprites.get());
    for (const auto& frame : {rank->badgeBackgroundFrame, rank->badgeFrame})
        if (auto sprite = GNUtils::createSprite(frame)) _badgeSprites->addChild(sprite.get());
    if (!_isReached) {
        // The black is set on the holder, so cascading has to reach the frames already added to
        // it; a frame added later would not have been covered by this call.
        GNUtils::setCascadeColorEnabledForAllChildren(_badgeSprites, true);
        _badgeSprites->setColour({0, 0, 0});
        // The mark hangs on the item and not on the badge node, so it stays still and keeps its
        // size while the badge is tweened.
        questionMark(*this, _badgeBasePosition, 0.75f);
    }

    auto name = addText(*this, rank->title, _isReached ? TextStyleDefault : TextStyleGrey, 0.3f, 188,
                        engine::TextHAlign::Center, _badgeBasePosition - engine::Vec2(0, 70));
    if (auto graphics = ButtonGraphics::create(ButtonGraphicTypes(1), "")) {
        graphics->setPosition(_badgeBasePosition);
        addChild(graphics.get(), 1);
        _buttonData = GNButtonData::create();
        // The button id is the first id plus the rank id, so rank 7 answers as 107. Its graphics
        // sit above the other children, at order 1.
        if (_buttonData)
            _buttonData->updateButtonWithSize(DravikMathUtil::centeredRectFromWidth(120, 140), graphics, _badgeSprites,
                                              kFirstButtonId + int(rankId), kButtonKind);
    }

    // A passed rank ends here with its check mark; the reward caption and everything after it are
    // for current and locked ranks.
    if (passed) {
        _showsCheckMark = true;
        if (auto check = GNUtils::createSprite("popup_check_icon.png", {0, -66}, 0.9f)) addChild(check.get());
        return true;
    }
    addText(*this, TextManager::sharedManager()->localizedStringForKey("TEXT_ZOMBIE_CARD_SHARE_REWARD"), TextStyleGrey,
            0.3f, 188, engine::TextHAlign::Center, {0, -42});
    if (_isCurrentRank) {
        _addReward(*rank);
    } else {
        questionMark(*this, {0, -67}, 0.5f);
        // The flag and the label are set apart because the label may be missing while the flag
        // must still report a hidden name.
        _showsName = false;
        if (name) name->setVisible(false);
    }
    return true;
}

// The premium amount right of centre and the accessory left of it when the rank gives both; either alone centred.
void RankItem::_addReward(const GameDataForRankInfo& rank) {
    const int amount = rank.premiumReward, accessory = rank.rewardAccessoryId;
    // Each part moves aside only for the other: with 50 premium and an accessory, the number is
    // placed at 27, its icon at 41 and the accessory at -34. With premium alone the number is at
    // -7 and the icon at 7.
    const float xa = accessory != 0 ? 34 : 0, xc = amount > 0 ? -34 : 0;
    if (amount > 0) {
        addText(*this, GNUtils::sprintf("%d", amount), TextStyleDefault, 0.4f, 0, engine::TextHAlign::Right,
                {xa - 7, -69});
        if (auto icon = GNUtils::createSprite("big_premium_icon.png", {xa + 7, -69}, 0.3f)) addChild(icon.get());
    }
    if (accessory == 0 || rank.rewardIconFrame.empty()) return;
    // The shadow is the reward's own frame in black at 153 of 255 opacity, 2 right and 2 down,
    // added before the icon so that it lies behind.
    if (auto shadow = GNUtils::createSprite(rank.rewardIconFrame, {xc + 2, -71}, 0.4f)) {
        shadow->setOpacity(153);
        shadow->setColour({0, 0, 0});
        addChild(shadow.get());
    }
    if (auto icon = GNUtils::createSprite(rank.rewardIconFrame, {xc, -69}, 0.4f)) addChild(icon.get());
}

float RankItem::offsetFromProgressBar() const {
    return _progressFill ? _progressFill->fillEndX() : 0;
}

void RankItem::tweenBadgeBigger() {
    if (!_badgeNode) return;
    // Stopping the running tween first keeps growing and shrinking from pulling the badge both
    // ways. Both tweens aim at absolute values, so an interrupted one leaves no drift behind.
    _badgeNode->stopAllActions();
    _badgeNode->run(act::together({act::sineOut(act::scaleTo(kTweenSeconds, 1.4f)),
                                   act::sineOut(act::moveTo(kTweenSeconds, _badgeBasePosition + engine::Vec2(0, 10)))}));
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("results_zombie_counter_01.aifc", 0.5f);
}

// Returns the badge to scale 1 at its resting position from wherever the other tween left it,
// without a sound.
void RankItem::tweenBadgeSmaller() {
    if (!_badgeNode) return;
    _badgeNode->stopAllActions();
    _badgeNode->run(act::together({act::sineOut(act::scaleTo(kTweenSeconds, 1)),
                                   act::sineOut(act::moveTo(kTweenSeconds, _badgeBasePosition))}));
}
