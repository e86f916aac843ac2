#pragma once

#include "app/EventListenerHandle.h"
#include "content/EquipmentIds.h"
#include "ui/PopupController.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ButtonGraphics;
class DroidSelectItem;
class GameDataForDroids;
class GNButtonData;
class TextContainer;
class TutorialLayer;
class WeaponSelectionRoll;

// The views of the droid popup; 1 and 2 both build the area view.
enum DroidPopupViews : int {
    DroidPopupViewNone = 0,
    DroidPopupViewArea = 1,
    DroidPopupViewAreaSelection = 2,
    DroidPopupViewEquipment = 3,
};

// The popup of a tapped droid (popup type 0). A droid that has found zombies shows the equipment view: four rolls
// to choose the hunt's primary and secondary weapons, special equipment and accessory, restock purchases, the
// jetpack choice and the go button. A searching droid shows the area view, from which it can be sent to another
// unlocked world. Decisions leave as events for the map; the popup itself stores the choice when it closes and
// reports the plutonium spent on restocks.
class PopupDroid : public PopupController {
public:
    static constexpr int kGoButtonId = 10003;
    static constexpr int kOfferwallButtonId = 10004;
    static constexpr int kUpgradePrimaryButtonId = 10008;
    static constexpr int kUpgradeSecondaryButtonId = 10009;
    static constexpr int kUpgradeSpecialButtonId = 10010;
    static constexpr int kJetpackButtonId = 10011;
    static constexpr int kBuyAccessoryButtonId = 10012;
    static constexpr int kFirstWorldButtonId = 10015; // + world
    static constexpr int kNoZombie = -1;

    // Empty when the popup cannot be built.
    static std::shared_ptr<PopupDroid> createWithDroidData(const std::shared_ptr<GameDataForDroids>& record,
                                                           float creationNumber,
                                                           const std::shared_ptr<TutorialLayer>& layer);
    static std::shared_ptr<PopupDroid> createWithZombieId(int zombieId, int droidId,
                                                          const std::shared_ptr<TutorialLayer>& layer);
    static std::shared_ptr<PopupDroid> create();
    bool localInit();

    void changeView(DroidPopupViews view);
    const std::shared_ptr<GameDataForDroids>& getDroidData() const { return _droidData; }
    bool isEquipmentSelectionPopup() const { return _view == DroidPopupViewEquipment; }
    void droidFoundZombies() { animateOut(); }
    std::shared_ptr<WeaponSelectionRoll> addRollWithEquipmentType(EquipmentTypes kind, const engine::Vec2& position);
    void updateJetpackGraphics();
    void secondaryWeaponChanged();
    void buttonActionHandling(const std::shared_ptr<GNButtonData>& button);
    void updateDroidPopupAppearance() {}
    void ammoStockedWithItemName(const std::string& name, int amount) { _stockTally[name] += amount; }
    void trackAllStockedAmmo();

    void update(float dt) override;
    void itemBought(int buttonId) override;
    void maximizePopup() override;
    void buttonClicked(int buttonId) override;
    using PopupController::buttonClicked;
    void animateInComplete() override;
    void animateOut() override;
    void animateOutComplete() override;

    DroidPopupViews view() const { return _view; }
    int droidId() const { return _droidId; }
    int zombieId() const { return _zombieId; }
    bool normalJetpackChosen() const { return _normalJetpackChosen; }
    // Plutonium spent on restocks while open, by the equipment's tracking name.
    const std::map<std::string, int>& stockTally() const { return _stockTally; }
    // By roll: 0 primary, 1 secondary, 2 special, 3 accessory; empty before the equipment view.
    WeaponSelectionRoll* roll(int index) const { return _rolls[std::size_t(index)].get(); }
    const std::vector<std::shared_ptr<DroidSelectItem>>& worldItems() const { return _worldItems; }
    ButtonGraphics* goButton() const { return _goButton.get(); }
    ButtonGraphics* jetpackButton() const { return _jetpackButton.get(); }
    engine::Sprite* checkIcon() const { return _checkIcon.get(); }
    engine::Sprite* crossIcon() const { return _crossIcon.get(); }
    TextContainer* jetpackWarning() const { return _jetpackWarning.get(); }
    engine::Sprite* droidPicture() const { return _droidPicture.get(); }
    ScrollController* worldStrip() const { return _worldStrip.get(); }
    std::string typeName() const override { return "PopupDroid"; }

protected:
    PopupDroid() = default;

private:
    enum RollIndex { Primary, Secondary, Special, Accessory, RollCount };

    void _useEquipmentFrame();
    void _useAreaFrame();
    void _buildEquipmentView();
    void _buildAreaView(DroidPopupViews view);
    void _buildJetpack();
    void _addWorldButton(int world);
    WeaponSelectionRoll* _rollOfKind(int kind) const;
    void _storeChoice();
    int _droidWorld() const;

    std::vector<EventListenerHandle> _listeners;
    std::shared_ptr<GameDataForDroids> _droidData;
    std::array<std::shared_ptr<WeaponSelectionRoll>, RollCount> _rolls;
    std::map<std::string, int> _stockTally;
    std::shared_ptr<engine::Sprite> _checkIcon, _crossIcon;
    float _creationNumber = 0; // kept, never read
    bool _normalJetpackChosen = true;
    bool _jetpackBuilt = false;
    DroidPopupViews _view = DroidPopupViewNone;
    std::shared_ptr<engine::Sprite> _droidPicture;
    std::shared_ptr<ButtonGraphics> _goButton, _offerButton, _jetpackButton;
    std::shared_ptr<TextContainer> _jetpackWarning;
    std::shared_ptr<TutorialLayer> _tutorialLayer;
    bool _firstHuntHint = false;
    bool _secondaryWeaponHint = false;
    int _droidId = 0;
    int _zombieId = kNoZombie;
    std::shared_ptr<ScrollController> _worldStrip;
    std::vector<std::shared_ptr<DroidSelectItem>> _worldItems;
};
