/*
 * Builds the board's fixed nodes once, then keeps its rows matched by index to the progression's
 * mission list: row i shows mission i. Both mission events and the end of the initialiser lead to
 * updateStatus, which rebuilds the rows on a higher player level and then refreshes them from that
 * list. Counts of pending products come in through separate calls and move just the ghost bars.
 * _shownPlayerLevel starts at 0, so the first refresh at level 1 or more makes the rows; until
 * then the row lookups give empty pointers.
 */
#include "kiosk/LevelUpMissions.h"

#include "app/Allocators.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/LevelProgressionInfo.h"
#include "content/MissionData.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "state/GameData.h"

namespace {

constexpr std::int32_t kDisplayedState = 2; // a mission's display state that the compact board shows

const engine::Color3B kTitleColour{243, 243, 230};
// Each position serves both the badge and the level number, so that the number stays on the badge
// when one is moved.
const engine::Vec2 kBadgePosition{-100, 22};
const engine::Vec2 kCompactBadgePosition{30, -24};

bool isCompact(LevelUpMissionGraphicsTypes type) {
    return type == LevelUpMissionGraphicsTypeCompact;
}

// Where row i stands on the board.
engine::Vec2 rowPosition(LevelUpMissionGraphicsTypes type, int i) {
    // Rows go downwards: i = 0, 1, 2 gives y = -24, -74, -124 on the compact board and -66, -138,
    // -210 on the full one.
    return isCompact(type) ? engine::Vec2(146, -24 - 50.0f * i) : engine::Vec2(0, -72.0f * i - 66);
}

// Progress is counted from the mission's base score: with base 100, score 130 and target 150 the
// row shows 30 of 50. shownTarget has to take off the same base, or the bar's ratio would be
// wrong.
int shownCount(const MissionData& mission) {
    return mission._currentScore - mission._baseScore;
}

// A target equal to the base gives 0, which the row shows as 1 of 1.
int shownTarget(const MissionData& mission) {
    return mission._targetCount - mission._baseScore;
}

} // namespace

std::shared_ptr<LevelUpMissions> LevelUpMissions::createWithMissionGraphicsType(LevelUpMissionGraphicsTypes type) {
    std::shared_ptr<LevelUpMissions> board = gn_vantic_allocator<LevelUpMissions>::alloc();
    if (!board->initWithFrameName(kiosk_detail::kHudEmptyFrame)) return {};
    board->initWithMissionGraphicsType(type);
    return board;
}

void LevelUpMissions::initWithMissionGraphicsType(LevelUpMissionGraphicsTypes type) {
    setAnchorPoint(engine::Vec2(0, 0));
    _graphicsType = type;
    // The panel carries the ribbon, the badge and the level number. Rows are added to the board
    // itself, so they do not depend on the panel.
    _panelNode = kiosk_detail::emptyHolder(kiosk_detail::kHudEmptyFrame);
    if (_panelNode) addChild(_panelNode);

    const std::shared_ptr<TextManager> texts = TextManager::sharedManager();
    if (type == LevelUpMissionGraphicsTypeFull) {
        _ribbonNode = kiosk_detail::emptyHolder(kiosk_detail::kHudEmptyFrame);
        if (_ribbonNode) {
            if (auto ribbon = GNUtils::createSprite("missions_ribbon_no_text.png")) _ribbonNode->addChild(ribbon.get());
            auto title =
                TextContainer::create(texts->localizedStringForKey("TEXT_KIOSK_MISSIONS_TITLE"), TextStyleDefault, 0.5f,
                                      true, 160, engine::TextHAlign::Center, engine::TextVAlign::Center);
            if (title) {
                title->updateColor(kTitleColour);
                title->setPosition(8, 16);
                _ribbonNode->addChild(title.get());
            }
            if (_panelNode) _panelNode->addChild(_ribbonNode.get());
        }
    }

    // In English the badge's words are part of its picture.
    if (texts->isEnglish()) {
        _levelBadge = GNUtils::createSprite("level_bg_star.png");
    } else {
        // The star and its translated words hang under one holder, so the code below can place
        // _levelBadge the same way in any language.
        _levelBadge = kiosk_detail::emptyHolder(kiosk_detail::kHudEmptyFrame);
        if (_levelBadge) {
            if (auto star = GNUtils::createSprite("level_bg_star_no_text.png")) _levelBadge->addChild(star.get());
            auto title = TextContainer::create(texts->localizedStringForKey("TEXT_KIOSK_CURRENT_LEVEL_TITLE"),
                                               TextStyleOutlinedGrey, 0.3f, true, 62, engine::TextHAlign::Center,
                                               engine::TextVAlign::Bottom);
            if (title) {
                title->updateColor(kTitleColour);
                title->setPosition(0, 11);
                _levelBadge->addChild(title.get());
            }
        }
    }
    const engine::Vec2 badgePosition = isCompact(type) ? kCompactBadgePosition : kBadgePosition;
    if (_levelBadge && _panelNode) {
        _panelNode->addChild(_levelBadge.get());
        _levelBadge->setPosition(badgePosition);
    }

    // Made only when there is a panel to own it: _levelLabel is a bare pointer kept alive by the
    // node tree, and the block below uses _panelNode without a further check. The text stays empty
    // until updateStatus sets the level.
    if (_panelNode) _levelLabel = engine::Label::createWithBMFont("number_font.fnt", "");
    if (_levelLabel) {
        _levelLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _levelLabel->setPosition(badgePosition);
        _levelLabel->setScale(0.9f);
        _panelNode->addChild(_levelLabel);
    }

    _missionItems.clear();
    // Any level from 1 up now counts as a rise, which makes the updateStatus call below build the
    // rows. _progressionInfo must also be set before that call, which reads it unchecked.
    _shownPlayerLevel = 0;
    _progressionInfo = LevelProgressionInfo::sharedInfo();

    // The callbacks hold a bare this, so they must not run after the board is gone; the handles
    // are kept in _listeners.
    for (const char* event : {"LEVEL_PROGRESSION_CHANGED", "LEVEL_PROGRESSION_MISSION_COMPLETED"})
        _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(event, [this] { updateStatus(); }));

    updateStatus();
    scheduleFrameUpdate();
}

void LevelUpMissions::updateStatus() {
    // A local list, so the loop below walks the same missions throughout, whatever the calls in
    // between do.
    const std::vector<std::shared_ptr<MissionData>> missions = _progressionInfo->currentMissionArray();
    const int playerLevel = GameData::sharedData()->playerLevel();
    // A rise from 5 to 6 rebuilds the rows; an equal or lower level leaves the rows and the shown
    // number as they are.
    if (playerLevel > _shownPlayerLevel) {
        _shownPlayerLevel = playerLevel;
        if (_levelLabel) _levelLabel->setString(GNUtils::sprintf("%d", playerLevel));
        _buildRows();
    }
    // Bounded by both sizes, since _buildRows may have stopped early and the mission list can
    // change length without a rebuild.
    for (std::size_t i = 0; i < missions.size() && i < _missionItems.size(); ++i) {
        LevelUpMissionItem& row = *_missionItems[i];
        row.updateCount(shownCount(*missions[i]), shownTarget(*missions[i]));
        row.updateIconSprite(MissionData::iconForMissionData(missions[i]));
        if (playerLevel > kLastLevelWithMissions) row.setVisible(false);
        // The row is hidden rather than removed, because removing it would shift the later rows
        // onto the wrong missions. The full board does not look at the display state.
        if (isCompact(_graphicsType) && missions[i]->_displayState != kDisplayedState) row.setVisible(false);
    }
}

void LevelUpMissions::_buildRows() {
    // The old rows are taken out of the node tree first; clearing the list alone would drop the
    // pointers needed to detach them.
    for (const auto& row : _missionItems)
        row->removeFromParent();
    _missionItems.clear();
    const auto rowType =
        isCompact(_graphicsType) ? LevelUpMissionItemGraphicTypeSmall : LevelUpMissionItemGraphicTypeBigWithTitle;
    const std::vector<std::shared_ptr<MissionData>>& missions = _progressionInfo->currentMissionArray();
    for (std::size_t i = 0; i < missions.size(); ++i) {
        const MissionData& mission = *missions[i];
        // The title is passed in only here; updateStatus refreshes the count, target and icon of
        // an existing row.
        auto row =
            LevelUpMissionItem::createWithItemIcon(MissionData::iconForMissionData(missions[i]), shownCount(mission),
                                                   shownTarget(mission), rowType, mission._title);
        // Rows stand for missions by index: none after one that could not be made.
        if (!row) break;
        addChild(row);
        row->setPosition(rowPosition(_graphicsType, static_cast<int>(i)));
        _missionItems.push_back(row);
    }
}

// Gives the same pending number to each row whose mission passes the test. If two missions match,
// both ghost bars count all of the pending products; rows that do not match keep their ghost bar.
template <typename Matches> void LevelUpMissions::_updateGhosts(int pending, Matches matches) {
    const std::vector<std::shared_ptr<MissionData>>& missions = _progressionInfo->currentMissionArray();
    for (std::size_t i = 0; i < missions.size() && i < _missionItems.size(); ++i)
        if (matches(*missions[i])) _missionItems[i]->updateGhostCount(pending);
}

void LevelUpMissions::updateProductsInProductionWithType(ProductTypes type, int pending) {
    _updateGhosts(pending, [type](const MissionData& mission) {
        // Both conditions are needed, so that a mission of another kind is not moved by its
        // _productType.
        return mission._missionType == MissionTypeSellProductType && mission._productType == type;
    });
}

void LevelUpMissions::updateTotalProductCountInProduction(int pending) {
    _updateGhosts(pending,
                  [](const MissionData& mission) { return mission._missionType == MissionTypeSellAnyProducts; });
}

std::shared_ptr<LevelUpMissionItem> LevelUpMissions::_row(std::size_t index) const {
    return index < _missionItems.size() ? _missionItems[index] : nullptr;
}

std::shared_ptr<engine::Sprite> LevelUpMissions::_button(std::size_t index) const {
    // The entry can be used unchecked, as _buildRows stores no empty row.
    return index < _missionItems.size() ? _missionItems[index]->contentNode() : nullptr;
}
