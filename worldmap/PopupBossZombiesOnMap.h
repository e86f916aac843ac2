#pragma once

#include "ui/PopupController.h"

#include <memory>
#include <string>

class BuyButton;
class ButtonGraphics;
class TextContainer;
class TutorialLayer;

// A world's boss (popup type 11) in one of three views: fewer than five perfect hunts (a ribbon of heads and the
// lure-out purchase of the missing ones), a boss to hunt, or the boss caught (the way to the kiosk).
class PopupBossZombiesOnMap : public PopupController {
public:
    enum class View { NoBoss, HasBoss, Caught };
    static constexpr int kPopupType = 11;
    static constexpr int kLureOutButtonId = 1;
    static constexpr int kBossLevelButtonId = 2;
    static constexpr int kKioskButtonId = 3;
    static constexpr int kInfoButtonId = 4;

    // Empty when the popup cannot be built.
    static std::shared_ptr<PopupBossZombiesOnMap> createWithTheme(int theme, const std::shared_ptr<TutorialLayer>& layer);
    bool init() override;
    // Chooses the view from the game state.
    void updateAppearance();

    void update(float dt) override { PopupController::update(dt); }
    void itemBought(int buttonId) override;
    void buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                       const std::shared_ptr<GNButtonData>& button) override;
    using PopupController::buttonClicked;
    void animateInComplete() override;
    void animateOutComplete() override { PopupController::animateOutComplete(); }

    int theme() const { return _theme; }
    View view() const { return _view; }
    // Plutonium for the perfect hunts still missing.
    int lureOutPrice() const;
    const std::shared_ptr<BuyButton>& lureOutBuyButton() const { return _lureOutBuyButton; }
    const std::shared_ptr<engine::Sprite>& bossPicture() const { return _bossPicture; }
    const std::shared_ptr<engine::Sprite>& ribbon() const { return _ribbon; }
    const std::shared_ptr<TextContainer>& countText() const { return _countText; }
    std::string typeName() const override { return "PopupBossZombiesOnMap"; }

protected:
    PopupBossZombiesOnMap() = default;

private:
    void buildRibbon(int hunts);
    void showConversation(int conversation);

    std::shared_ptr<TutorialLayer> _tutorialLayer;
    int _theme = 0;
    View _view = View::NoBoss;
    std::shared_ptr<engine::Sprite> _bossPicture, _leftGlow, _boxGlow, _ribbon, _smallBossHead;
    std::shared_ptr<engine::Node> _box;
    std::shared_ptr<TextContainer> _caughtText, _hasBossText, _noBossText, _lureOutText, _countText;
    std::shared_ptr<ButtonGraphics> _kioskButton, _bossLevelButton, _infoButton;
    std::shared_ptr<BuyButton> _lureOutBuyButton;
};
