#include "hud/GameplayPopup.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "state/GameDataForRankInfo.h"

namespace {

// The tutorial levels leave for the main menu instead of the map.
bool isTutorialLevel(int level) { return level == 186 || level == 187; }

std::shared_ptr<engine::Node> hiddenTextNode(const std::string& name) {
    auto node = gn_vantic_allocator<engine::Node>::alloc();
    if (!node->init()) return {};
    node->setName(name);
    node->setVisible(false);
    return node;
}

} // namespace

std::shared_ptr<GameplayPopup> GameplayPopup::createWithGameplayPopupType(GameplayPopupTypes type,
                                                                          const std::shared_ptr<LevelInfo>& levelInfo) {
    return createWithGameplayPopupType(type, levelInfo, nullptr, nullptr);
}

std::shared_ptr<GameplayPopup>
GameplayPopup::createWithGameplayPopupType(GameplayPopupTypes type, const std::shared_ptr<LevelInfo>& levelInfo,
                                           const std::shared_ptr<engine::Node>& endingText,
                                           const std::shared_ptr<engine::Node>& rankUpText) {
    auto popup = gn_vantic_allocator<GameplayPopup>::alloc();
    if (!popup->initWithGameplayPopupType(type, levelInfo, endingText, rankUpText)) return {};
    return popup;
}

bool GameplayPopup::initWithGameplayPopupType(GameplayPopupTypes type, const std::shared_ptr<LevelInfo>& levelInfo,
                                              const std::shared_ptr<engine::Node>& endingText,
                                              const std::shared_ptr<engine::Node>& rankUpText) {
    _oneLinerEndingText = endingText;
    _rankUpTextNode = rankUpText;
    return initWithGameplayPopupType(type, levelInfo);
}

bool GameplayPopup::initWithGameplayPopupType(GameplayPopupTypes type, const std::shared_ptr<LevelInfo>& levelInfo) {
    if (!init()) return false;
    _popupType = type;
    _levelInfo = levelInfo;
    if (type == GameplayPopupTypeLevelEndRankUp) _premiumFromRankUp = GameDataForRankInfo::createWithStatus(false)->premiumReward;
    _updateEnabled = true;
    return true;
}

std::shared_ptr<engine::Node> GameplayPopup::oneLinerEndingText(bool bossLevel) {
    return hiddenTextNode(bossLevel ? "oneLinerBossEndingText" : "oneLinerEndingText");
}

std::shared_ptr<engine::Node> GameplayPopup::rankUpText() { return hiddenTextNode("rankUpText"); }

void GameplayPopup::animateOut() {
    if (!_updateEnabled) return;
    _updateEnabled = false;
    _buttonsDisabled = true;
    run(engine::act::sequence({engine::act::delay(kAnimateOutSeconds),
                               engine::act::call([this] { animateOutComplete(); })}));
}

void GameplayPopup::animateOutComplete() {
    // The scene may drop its last pointer to the popup while it hears the event.
    std::shared_ptr<GameplayPopup> self = shared_from_this();
    GNUtils::dispatchCustomEvent("GAMEPLAY_POPUP_ANIMATED_OUT", this);
    removeFromParent();
}

void GameplayPopup::buttonPressed(int id) {
    if (_buttonsDisabled) return;
    switch (id) {
    case PauseLeaveButton:
        _buttonsDisabled = true;
        if (isTutorialLevel(GameState::sharedState()->currentLevelNumber)) {
            GameState::sharedState()->huntLeftToMenu = true;
            GNUtils::dispatchCustomEvent("GAMEPLAY_POPUP_LEAVE_TO_MENU");
        } else {
            GNUtils::dispatchCustomEvent("GAMEPLAY_POPUP_LEAVE_TO_MAP");
        }
        break;
    case PauseResumeButton:
        GNUtils::dispatchCustomEvent("UNPAUSE_BUTTON_PRESSED");
        _buttonsDisabled = true;
        animateOut();
        break;
    case EndMapButton:
        _buttonsDisabled = true;
        GNUtils::dispatchCustomEvent("GAMEPLAY_POPUP_LEAVE_TO_MAP");
        break;
    case EndKioskButton:
        _buttonsDisabled = true;
        GNUtils::dispatchCustomEvent("GAMEPLAY_POPUP_LEAVE_TO_KIOSK");
        break;
    case BossRetryButton:
        _buttonsDisabled = true;
        GNUtils::dispatchCustomEvent("GAMEPLAY_POPUP_RETRY_LEVEL");
        break;
    default:
        break;
    }
}
