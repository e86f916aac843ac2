/*
 * Lays out the rank popup once in init(): a scrolling strip of rank badges, the total score, a
 * rank meter, a progress bar and a Facebook area. Badges are buttons inside the strip, so a touch
 * can be a tap or a drag; the touch methods tell them apart by distance and switch badge buttons
 * off and on again. A tap ends in buttonClicked(), which enlarges the badge and keeps it in
 * _selectedRankItem until the next touch shrinks it. Facebook permission events can restart the
 * scene, with GameState flags set beforehand.
 */
#include "kiosk/PopupCompetition.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/RankItem.h"
#include "kiosk/detail/PopupTexts.h"
#include "state/GameData.h"
#include "state/GameDataForRankInfo.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/GlobalRankMeter.h"
#include "ui/MaskedContainer.h"
#include "ui/NumberBackground.h"
#include "ui/RankProgressBar.h"
#include "ui/ScalableBgSprite.h"
#include "ui/ScrollController.h"
#include "ui/ScrollInfo.h"
#include "ui/TouchPointInfo.h"

namespace {

using kiosk_detail::addText;

constexpr float kWidth = 880, kHeight = 636;
// Columns: an 18-point margin, 208 wide, 22 apart.
constexpr float kFirstColumnX = 122, kColumnStep = 230, kStripContentWidth = 4384;

std::string localized(const char* key) {
    return TextManager::sharedManager()->localizedStringForKey(key);
}

// Unlike a bare create, this also attaches the node to its parent. On failure it returns null and
// attaches nothing.
std::shared_ptr<engine::Node> emptyNode(engine::Node& parent, const engine::Vec2& at) {
    auto node = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (!node) return node;
    node->setPosition(at);
    parent.addChild(node.get());
    return node;
}

} // namespace

// The layer is set after init(), which does not use it. It may be null, and animateInComplete()
// then skips the lesson.
std::shared_ptr<PopupCompetition> PopupCompetition::createWithTutorialLayer(const std::shared_ptr<TutorialLayer>& layer) {
    auto popup = gn_vantic_allocator<PopupCompetition>::alloc();
    if (!popup->init()) return {};
    popup->_tutorialLayer = layer;
    return popup;
}

bool PopupCompetition::init() {
    _popupType = kPopupType;
    _size = engine::Size(kWidth, kHeight);
    const bool phone = HardwareDetection::platformType() == HardwareDetection::kPhone;
    _popupScale = phone ? HardwareDetection::PopUpScale() * 0.9f : HardwareDetection::realWinSize().height / 768;
    _verticalOffset = phone ? -26 : -20;
    // The text title is emptied because the popup uses a title image, and both are set before the
    // base init().
    _title.clear();
    _titleImageType = TitleImageTypeRank;
    if (!PopupController::init()) return false;

    _buildStrip();
    _buildStats();
    _globalRankMeter = GlobalRankMeter::createWithType(false);
    if (_globalRankMeter) {
        _globalRankMeter->setPosition(90 - kWidth * 0.5f, kHeight * 0.5f - 120);
        _globalRankMeter->setRotation(-3);
        _globalRankMeter->setVisible(GlobalRankMeter::showGlobalRank());
        _contentRoot->addChild(_globalRankMeter.get());
    }
    _buildRankBar();

    auto data = GameData::sharedData();
    const bool connected = data->isTutorialCompleted("jjdibdsf28"), rewarded = data->isTutorialCompleted("jjdibdsf34");
    // Both answers share one handler. The lambda captures nothing, as facebookStatusChanged()
    // works on shared state and needs no popup.
    for (const char* name : {"FacebookScoresUserDidNotGrantPermission", "FacebookScoresUserDidGrantPermission"})
        _facebookListeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(name, [] { facebookStatusChanged(); }));
    _buildFacebookArea(connected, rewarded);
    return true;
}

void PopupCompetition::_buildStrip() {
    const engine::Vec2 centre(0, -50);
    for (BoxedAreaTypes kind : {BoxedAreaTypeMaskColor, BoxedAreaTypeMaskBorder})
        createBoxedAreaWithType(kind, centre, _stripSize.width, _stripSize.height);
    // The clip reaches 100 points above the strip so an enlarged badge stays whole.
    auto container = addMaskedContainerWithMaskedRect(engine::Rect(1, -400, 845, 500));
    // Returning here or below leaves _scrollController null and the badge list empty, which the
    // touch methods allow for.
    if (!container) return;
    _contentRoot->addChild(container.get(), 1);
    // With the container's origin at y 150, the clip's range of -400 to 100 covers -250 to 250 in
    // the content root.
    container->setPosition(-422, 150);
    _scrollContent = GNUtils::createSprite("empty_popup.png", {0, 0}, 1, {0, 0});
    if (!_scrollContent) return;
    container->addChild(_scrollContent.get(), 1);

    auto info = ScrollInfo::create();
    info->scrollsHorizontally = true;
    info->scrollsVertically = false;
    info->viewSize = engine::Size(_stripSize.width, 0);
    // Touches are taken from an area of the strip's own size, starting 400 below the container's
    // origin, and not from the taller clip.
    info->touchArea = engine::Rect(container->position().x, container->position().y - 400, _stripSize.width,
                                   _stripSize.height);
    info->frameNode = container;
    info->contentNode = _scrollContent;
    info->startPosition = _scrollContent->position();
    _scrollController = addScrollControllerWithScrollInfo(info, engine::Size(0, 0));

    _rankItems.clear();
    auto status = GameDataForRankInfo::createWithStatus(false);
    const float y = DebugVariables::sharedVariables()->competitionAltLayout ? -280 : -220;
    std::shared_ptr<RankItem> current;
    for (int i = 0; i < kRankCount; ++i) {
        auto item = RankItem::createWithRankId(LeagueRankIds(i));
        // A badge that cannot be made leaves its column empty, since positions follow the rank
        // number and not the count of badges. It also keeps nulls out of _rankItems, so later
        // loops use the items without a test.
        if (!item) continue;
        _scrollContent->addChild(item.get());
        // Column 0 is centred on 122 and column 5 on 122 + 5 * 230 = 1272.
        item->setPosition(kFirstColumnX + kColumnStep * float(i), y);
        if (status && i == status->rankId) current = item;
        if (const auto& button = item->buttonData()) {
            // Only a reached badge is registered with the popup as a button. Click routing is set
            // for locked ones too, but they are then disabled.
            if (item->isReached()) addButtonData(button);
            routeClicksOf(button);
            // A locked badge is no button of the popup's.
            if (!item->isReached()) button->disableButton();
        }
        _rankItems.push_back(item);
    }
    if (!_scrollController) return;
    // The fixed width fits 19 columns: the last centre is 122 + 18 * 230 = 4262, plus half a
    // column of 104 and the margin of 18 makes 4384. A different number of ranks needs a different
    // width.
    _scrollController->updateContentSize(engine::Size(kStripContentWidth, 0));
    // Moves the current rank's centre to x 423, about the middle of the 845-wide clip. For column
    // 5 the target is 423 - 1272 = -849.
    if (current) _scrollController->scrollToPosition(engine::Vec2(423 - current->position().x, 0));
}

void PopupCompetition::_buildStats() {
    auto stats = emptyNode(*_contentRoot, {290, kHeight * 0.5f - 160});
    if (!stats) return;
    if (auto plate = NumberBackground::createWithType(NumberBackgroundTypes(8), NumberBackground::kAlignCentre, 100))
        stats->addChild(plate.get());
    addText(*stats, localized("TEXT_PLAYER_TOTAL_RANK_POINTS"), TextStyleDefault, 0.4f, 200, engine::TextHAlign::Center,
            {0, 34});
    auto status = GameDataForRankInfo::createWithStatus(false);
    // A missing status is shown as a score of 0.
    addText(*stats, GNUtils::sprintf("%d", status ? status->totalScore : 0), TextStyleDefault, 0.4f, 80,
            engine::TextHAlign::Right, {20, 0});
    if (auto icon = GNUtils::createSprite("perfect_hunt_icon.png", {50, 0}, 0.85f)) stats->addChild(icon.get());
}

void PopupCompetition::_buildRankBar() {
    _rankBarNode = emptyNode(*_contentRoot, {0, kHeight * 0.5f - 170});
    if (!_rankBarNode) return;
    auto bar = RankProgressBar::create();
    if (bar) {
        _rankBarNode->addChild(bar.get());
        bar->updateStatus(false);
    }
    auto status = GameDataForRankInfo::createWithStatus(false);
    // Without a status, or with ranks still to reach, the progress bar stays as it is.
    if (!status || !status->isTopRankFull) return;
    // Every rank done: the last badge and its name stand in for the bar.
    if (bar) bar->setVisible(false);
    // Raises the node from 318 - 170 = 148 to 164 for the badge and name.
    _rankBarNode->setPosition(0, 164);
    auto rank = GameDataForRankInfo::createWithRankId(LeagueRankIds(status->rankId));
    auto holder = emptyNode(*_rankBarNode, {-120, 4});
    if (holder && rank) {
        holder->setScale(0.8f);
        // The background comes first so that the badge is drawn over it.
        for (const auto& frame : {rank->badgeBackgroundFrame, rank->badgeFrame})
            if (auto sprite = GNUtils::createSprite(frame)) holder->addChild(sprite.get());
    }
    if (rank)
        addText(*_rankBarNode, rank->singleLineTitle, TextStyleTitle, 0.6f, 200, engine::TextHAlign::Left, {-60, 0});
}

void PopupCompetition::_buildFacebookArea(bool connected, bool rewarded) {
    _facebookNode = emptyNode(*_contentRoot, {0, -kHeight * 0.5f + 60});
    if (!_facebookNode) return;
    // In the alternative layout the area stays hidden and empty, and _facebookButton remains null.
    if (DebugVariables::sharedVariables()->competitionAltLayout) {
        _facebookNode->setVisible(false);
        return;
    }
    auto graphics = ButtonGraphics::create(ButtonGraphicTypes(127), "");
    if (!graphics) return;
    const float width = graphics->buttonRect.size.width;
    // Fixes the button's right edge at 414 once the reward is taken, or at 320 before that, which
    // leaves room for the reward note. A width of 200 gives a centre of 314 or 220.
    const float x = (rewarded ? -26.0f : -120.0f) + 440 - width / 2;
    graphics->setPosition(x, 0);
    _facebookNode->addChild(graphics.get(), 1);
    _facebookButton = GNButtonData::create();
    if (_facebookButton) {
        _facebookButton->updateButtonWithSize(graphics->buttonRect, graphics, graphics->buttonNode, kFacebookButtonId, 0);
        addButtonData(_facebookButton);
        routeClicksOf(_facebookButton);
        // This flag is the one animateInComplete() marks with its lesson, read when the popup is
        // built. The highlight therefore shows on openings up to and including the one that gives
        // the lesson.
        if (!connected) {
            _facebookButton->highlightButton();
            graphics->updateBgColor({120, 150, 210});
        }
    }
    if (auto plate = ScalableBgSprite::createWithEmptySpriteName("empty_popup.png", "shop_number_bg", 460, 50, 16, 5)) {
        // The plate is 460 wide and reaches 20 points under the button's left edge. With a button
        // 200 wide at x 220, the plate is centred on -90 and ends at 140, while the button begins
        // at 120 and lies above it by z-order.
        plate->setPosition(x - 230 - width / 2 + 20, 0);
        plate->tintToColor({0, 0, 0});
        plate->updateOpacity(0.4f);
        _facebookNode->addChild(plate.get());
        addText(*plate, localized("TEXT_FACEBOOK_REASON_TO_CONNECT"), TextStyleGrey, 0.3f, 360,
                engine::TextHAlign::Center, {0, 0});
    }
    // The note about the reward, with its amount and icon, fills the space on the right only while
    // the reward is still open.
    if (rewarded) return;
    addText(*_facebookNode, localized("TEXT_ZOMBIE_CARD_SHARE_REWARD"), TextStyleGrey, 0.3f, 64, engine::TextHAlign::Center,
            {370, 24});
    addText(*_facebookNode, "20", TextStyleDefault, 0.4f, 0, engine::TextHAlign::Right, {366, -8});
    if (auto glow = GNUtils::createSprite("big_icon_glow.png", {387, -8}, 0.25f)) {
        glow->setOpacity(127);
        _facebookNode->addChild(glow.get());
    }
    if (auto icon = GNUtils::createSprite("big_premium_icon.png", {387, -8}, 0.4f)) _facebookNode->addChild(icon.get());
}

void PopupCompetition::facebookStatusChanged() {
    auto state = GameState::sharedState();
    // A permission event matters only if a restart or a reopening was already requested; otherwise
    // the scene is left alone.
    if (!state->reopenCompetitionOnLoad && !state->facebookRestartPending) return;
    // Both flags are settled before the dispatch, because the restart may begin inside it.
    state->facebookRestartPending = false;
    state->reopenCompetitionOnLoad = true;
    GNUtils::dispatchCustomEvent("RESTART_SCENE_EVENT");
}

// Undoes the disabling done when a press turned into a drag. Locked badges are passed over and
// stay disabled.
void PopupCompetition::_enableBadgeButtons() {
    for (const auto& item : _rankItems)
        if (item->isReached() && item->buttonData()) item->buttonData()->enableButton();
}

// Each new touch first shrinks the enlarged badge. Tapping that same badge therefore shrinks it
// and then enlarges it again through buttonClicked().
void PopupCompetition::touchBeganWithTouchInfo(const std::shared_ptr<TouchPointInfo>&) {
    _enableBadgeButtons();
    if (!_selectedRankItem) return;
    _selectedRankItem->tweenBadgeSmaller();
    _selectedRankItem.reset();
}

void PopupCompetition::touchMovedVirtual(const std::shared_ptr<TouchPointInfo>& touch) {
    // Small movements up to the limit still count as a tap, so an unsteady finger does not lose
    // its click.
    if (!touch || touch->startPoint.distance(touch->currentPoint) <= kBadgeDragDistance) return;
    for (const auto& item : _rankItems) {
        const auto& button = item->buttonData();
        if (!button || !button->isPressed() || button->isDisabled()) continue;
        // The press becomes a drag of the strip: no click follows its release.
        button->disableButton();
        button->showReleaseAnimation();
        // The strip takes over the touch only if it is not already following one and the finger is
        // inside its scroll area. The button stays released either way.
        if (_scrollController && !_scrollController->hasTouchPoint() &&
            scrollAreaAtTouchPosition(touch->currentPoint) == _scrollController)
            setScrollControllerActive(touch, _scrollController);
        return;
    }
}

void PopupCompetition::touchEndedWithTouchInfo(const std::shared_ptr<TouchPointInfo>&) {
    // Makes the badge that was dragged usable again. touchBeganWithTouchInfo() repeats this, which
    // covers a touch whose end did not arrive here.
    _enableBadgeButtons();
}

void PopupCompetition::buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>&,
                                     const std::shared_ptr<GNButtonData>& button) {
    if (buttonId == kFacebookButtonId || !button || button->buttonKind != RankItem::kButtonKind) return;
    // Badge ids count up from kFirstButtonId, so the difference is the rank. The range test
    // rejects ids that belong to no badge.
    const int rank = buttonId - RankItem::kFirstButtonId;
    if (rank < 0 || rank >= kRankCount) return;
    for (const auto& item : _rankItems) {
        if (int(item->rankId()) != rank) continue;
        // The start of the touch has normally cleared the selection already; this keeps a single
        // badge enlarged if a click comes without one.
        if (_selectedRankItem) _selectedRankItem->tweenBadgeSmaller();
        item->tweenBadgeBigger();
        _selectedRankItem = item;
        return;
    }
}

void PopupCompetition::animateInComplete() {
    PopupController::animateInComplete();
    // The meter starts moving only now, when the opening animation is over and the player can see
    // it.
    if (_globalRankMeter) _globalRankMeter->animateToCurrentStatus();
    auto data = GameData::sharedData();
    // A popup made without a tutorial layer leaves the lesson for a later opening.
    if (!_tutorialLayer || data->isTutorialCompleted("jjdibdsf28")) return;
    // Marked before the conversation starts, so the lesson is not given again on a later opening.
    data->updateTutorialAsCompleted("jjdibdsf28");
    _tutorialLayer->showConversationWithId(ConversationId(27));
}
