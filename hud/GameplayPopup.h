#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

class LevelInfo;

// The screens a gameplay popup shows.
enum GameplayPopupTypes : int {
    GameplayPopupTypePause = 0,
    GameplayPopupTypeLevelEnd = 1,
    // A level end on which the player reaches the next league rank: the rank-up screen, then the results.
    GameplayPopupTypeLevelEndRankUp = 2,
};

// The layer over a paused or finished hunt (least form: no screens drawn). Its buttons only send the hunt scene
// the event of the way out they stand for; the scene does the rest.
class GameplayPopup : public GNBase<engine::Node>, public std::enable_shared_from_this<GameplayPopup> {
public:
    // Button ids: pause leave and resume, end to the map and to the kiosk, boss retry.
    enum ButtonIds { PauseLeaveButton = 0, PauseResumeButton = 1, EndMapButton = 2, EndKioskButton = 3,
                     BossRetryButton = 11 };
    // Seconds of the closing before "GAMEPLAY_POPUP_ANIMATED_OUT".
    static constexpr float kAnimateOutSeconds = 0.3f;

    // The level record may be empty (the pause popup). Empty when the node cannot be made.
    static std::shared_ptr<GameplayPopup> createWithGameplayPopupType(GameplayPopupTypes type,
                                                                      const std::shared_ptr<LevelInfo>& levelInfo);
    // The ending and rank-up texts the scene prepared, or empty pointers.
    static std::shared_ptr<GameplayPopup>
    createWithGameplayPopupType(GameplayPopupTypes type, const std::shared_ptr<LevelInfo>& levelInfo,
                                const std::shared_ptr<engine::Node>& endingText,
                                const std::shared_ptr<engine::Node>& rankUpText);
    bool initWithGameplayPopupType(GameplayPopupTypes type, const std::shared_ptr<LevelInfo>& levelInfo);
    bool initWithGameplayPopupType(GameplayPopupTypes type, const std::shared_ptr<LevelInfo>& levelInfo,
                                   const std::shared_ptr<engine::Node>& endingText,
                                   const std::shared_ptr<engine::Node>& rankUpText);

    // Texts built before the hunt for languages that show long texts on one line.
    static std::shared_ptr<engine::Node> oneLinerEndingText(bool bossLevel);
    static std::shared_ptr<engine::Node> rankUpText();

    // Where flying plutonium ends (scene points).
    void updatePlutoniumEndPosition(const engine::Vec2& position) { _plutoniumEndPosition = position; }
    // Once: after the closing, "GAMEPLAY_POPUP_ANIMATED_OUT" with the popup, and the popup leaves its parent.
    void animateOut();
    void animateOutComplete();
    // A button's action; ignored while the buttons are disabled (after any way out).
    void buttonPressed(int id);

    std::string typeName() const override { return "GameplayPopup"; }

    int _popupType = GameplayPopupTypePause;
    std::shared_ptr<LevelInfo> _levelInfo;
    std::shared_ptr<engine::Node> _oneLinerEndingText;
    std::shared_ptr<engine::Node> _rankUpTextNode;
    engine::Vec2 _plutoniumEndPosition;
    // The plutonium reward of the rank reached (type 2), 0 otherwise.
    int _premiumFromRankUp = 0;
    bool _updateEnabled = false;
    bool _buttonsDisabled = false;
};
