#pragma once

#include "app/GNBase.h"
#include "content/MachineIds.h"
#include "content/ZombieIds.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "kiosk/MachineHelperType.h"
#include "levels/WorldThemes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
}
struct GameDataForMachine;
class KioskZombieGraphics;
class MachineInfo;
class NumberBackground;
class ProgressBarController;
class TextContainer;
class ZombieMachineProgressBar;
struct StoredZombiesDataObject;

// One squeezer machine of the kiosk. Zombies put into its slots complete a recipe that starts a batch; the batch
// runs on trusted wall-clock time (also while the kiosk is not shown), and the machine hands its products to the
// kiosk one at a time as "PRODUCT_READY"<machine id> while its pump squeezes the zombies in the glass. Every
// production value lives in the record GameData keeps for the machine, changed in place.
//
// Frame order of update: start cooldown, boost tint, shine timer, pump rest, sounds, juice status, press and
// figures, juice column and product hand-over, timer, size tween.
class ZombieMachine : public GNBase<engine::Sprite>, public engine::TweenDelegate {
public:
    static constexpr int kSizeTweenTag = 745;
    static constexpr int kPumpTag = 746;
    static constexpr int kFigureMoveTag = 747;

    // The four nodes stay on the kiosk scene's layer; the machine places, fills, shows and hides them. Empty when
    // the node cannot be made.
    static std::shared_ptr<ZombieMachine> createWithMachineId(MachineIds id, const std::shared_ptr<engine::Label>& amountLabel,
                                                              const std::shared_ptr<engine::Label>& priceLabel,
                                                              const std::shared_ptr<engine::Sprite>& currencyIcon,
                                                              const std::shared_ptr<TextContainer>& timerText);
    void initWithMachineId(MachineIds id, const std::shared_ptr<engine::Label>& amountLabel,
                           const std::shared_ptr<engine::Label>& priceLabel,
                           const std::shared_ptr<engine::Sprite>& currencyIcon,
                           const std::shared_ptr<TextContainer>& timerText);
    void localInit();

    ~ZombieMachine() override;
    void update(float dt) override;
    void updateTweenAction(float value, const std::string& key) override;
    std::string typeName() const override { return "ZombieMachine"; }

    // --- records and refreshes after purchases ----------------------------------------------------------------
    void updateCurrentMachineInfo();
    void machineBought();
    void productUpgraded();
    void productCountUpgraded();
    void capacityUpgraded();
    void speedUpgraded();
    void playerLevelUpped();

    // --- production ---------------------------------------------------------------------------------------------
    void startMachineProduction();
    void forceStartMachineProduction();
    // Products of the running batch handed over; the kiosk's "PRODUCT_READY" listener adds 1. Not saved.
    void increaseProductReadyCount(int count);
    void machineProductionFinished();
    void enableBoost();
    void saveCurrentStateToFile();
    void haltProduction();
    void continueProduction();
    // A tap that hurries the batch by 2 seconds; the seconds won, 0 when nothing was hurried.
    int machineClicked();
    void pumpedManually();
    void zombieListOpened() {}
    void zombieListClosed() {}
    void showProductReadyLabel() {}

    // --- queries ------------------------------------------------------------------------------------------------
    bool isMachineRunning() const;
    int currentProductAmount() const;
    int currentUpgradeStars() const;
    int maxUpgradeStars() const;
    int levelWhenCanBuild() const;

    // --- slots, feeding and touch -------------------------------------------------------------------------------
    bool isMachineFull() const;
    bool hasAllNeededZombies(const std::vector<std::shared_ptr<StoredZombiesDataObject>>& stored) const;
    bool hasBossZombie(const std::vector<std::shared_ptr<StoredZombiesDataObject>>& stored) const;
    bool isAllowedSpecialZombie(ZombieIds id) const;
    WorldThemes getBossZombieTheme() const;
    bool isBossZombieUnlocked() const;
    bool acceptsZombieWithId(ZombieIds id) const;
    int currentZombieCount() const;
    // Puts one zombie in; true when it was taken. The kiosk removes the zombie from storage afterwards.
    bool addZombieWithId(ZombieIds id);
    void startedDraggingZombieWithId(ZombieIds) {}
    void draggedZombieOverWithId(ZombieIds id);
    void draggedZombieOutWithId(ZombieIds id);
    void stoppedDraggingZombieWithId(ZombieIds id);
    // Points in world coordinates.
    void touchedAtWorldPosition(const engine::Vec2& point);
    void touchMovedAtWorldPosition(const engine::Vec2& point);
    void touchEnded();
    // The kiosk's vertical scroll position, in machine rows; places the scene-held nodes and hides far machines.
    void updateSnapRatio(float ratio);
    void moveZombie(const std::shared_ptr<KioskZombieGraphics>& figure, const engine::Vec2& point);

    // --- construction and looks ---------------------------------------------------------------------------------
    std::shared_ptr<engine::Sprite> createTimerProgressBar();
    void updateAppearance();
    void updateStars();
    void updateMachineSize();
    void tweenMachineSizeToRatio(float ratio, bool instant, bool quick);
    void updateMachineSizeRatio(bool instant, bool quick);
    void updateZombieSprites();
    void updateZombieFaces();
    void updateMachineHelper(MachineHelperType type);
    void updateCapacityLabel(ZombieIds changed);
    void updateProductAmountLabel();
    void cashLabelUpdated();
    void updateCurrentColor();
    void showBoostedGraphics();
    void updatePumpingSpeed();
    engine::Vec2 getTopPosition() const;
    engine::Vec2 getProductPosition() const;
    engine::Vec2 getCapacityPosition() const;

    // --- pump, juice and effects --------------------------------------------------------------------------------
    void tryToStartPumpAnimation();
    void resetPumpAnimation(bool quick);
    void resetPumpAnimation();
    void pumpAnimationReset();
    void pumpAnimationFinished();
    void stopAutomaticPumpAnimation();
    // Sounds follow the machine's place on screen: full volume in the shown row, silent 0.8 rows away.
    void playSoundWithSoundName(const std::string& file, float volume);
    // Consumes the first figure's juice report: call once a frame.
    bool canUpdateJuiceStatus() const;
    void addJuiceSplashToGlass();
    void addBossParticles();
    void showParticleExplosion();
    void showProductReadyAnimation();
    void hideProductReadyAnimation();
    void showNonBoostedGraphics();

    // --- read by the kiosk scene and tests ----------------------------------------------------------------------
    MachineIds machineId() const { return _machineId; }
    const std::shared_ptr<GameDataForMachine>& machineData() const { return _machineData; }
    const std::shared_ptr<MachineInfo>& machineInfo() const { return _machineInfo; }
    const engine::Rect& touchArea() const { return _touchArea; }
    // The upgrade button's picture, made a button by the kiosk only in the layout with a separate upgrade button.
    const std::shared_ptr<engine::Sprite>& upgradeButton() const { return _upgradeButton; }
    const std::shared_ptr<engine::Label>& priceLabel() const { return _priceLabel; }
    // A built machine on screen takes taps; the kiosk's build button answers for the others.
    bool isTouchable() const { return _hasBoughtLook && isVisible(); }
    bool hasBoughtLook() const { return _hasBoughtLook; }
    float startCooldown() const { return _startCooldown; }
    float machineSizeRatio() const { return _machineSizeRatio; }
    int juiceTarget() const { return _juiceTarget; }
    const std::vector<std::shared_ptr<KioskZombieGraphics>>& figures() const { return _figures; }
    // A node of the machine's tree by its member name ("_timerBar"), for the kiosk's look checks; null if none.
    engine::Node* node(const std::string& memberName) const;

    // The kiosk scene reads the bought flag and sets the grid place and the popup flag.
    bool _isBought = false;
    int _rowIndex = 0;
    int _column = 0; // 0 left, 1 middle, 2 right
    bool _isPopupOpen = false;

private:
    void setBodyColour(const engine::Color3B& colour);
    void placeFigure(const std::shared_ptr<KioskZombieGraphics>& figure, const engine::Vec2& point);
    void removeAllFigures();
    bool slotFilled(int slot) const;
    int slotCount(int slot) const;
    int slotNeed(int slot) const;
    int slotKind(int slot) const;
    bool isSpecialAlone() const;
    bool specialIconShouldShow() const;
    void updatePumpSounds();
    void updateJuiceColumn();
    void updateTimer();
    void handOverProduct();
    void burstParticles(engine::Node* parent, const engine::Vec2& from, bool bossLook);

    // Identity and records.
    MachineIds _machineId = MachineIdNone;
    std::string _machineKey;
    std::string _productReadyEvent; // "PRODUCT_READY" and the id, made once
    std::shared_ptr<GameDataForMachine> _machineData;
    std::shared_ptr<MachineInfo> _machineInfo;

    // Production.
    bool _isBoosted = false;
    float _startCooldown = 0; // frames during which the kiosk ignores taps on the running machine
    bool _productionHalted = false;

    // Scene-held nodes.
    std::shared_ptr<engine::Label> _amountLabel;
    std::shared_ptr<engine::Label> _priceLabel;
    std::shared_ptr<engine::Sprite> _currencyIcon;
    std::shared_ptr<TextContainer> _timerText;
    float _amountLabelScale = 0, _timerTextScale = 0, _amountLabelShiftX = 0;
    int _shownTimerSeconds = 0; // what the timer text shows, so it is formatted only on change; 0 none, -1 turbo

    // The machine's own tree.
    std::shared_ptr<engine::Sprite> _notBoughtGroup, _notBoughtSprite, _materialsSprite, _bodyGroup, _starsGroup;
    std::vector<std::shared_ptr<engine::Sprite>> _fullStars;
    std::shared_ptr<engine::Sprite> _standSprite, _bottomSprite, _figureGroup, _splashGroup, _pumpPresser, _pumpBar,
        _glassSprite, _topSprite, _productStandGroup, _productStandSprite, _productSprite, _speedUpIcon, _juiceColumn,
        _juicePiece, _juicePieceTop, _juiceColumnFrame, _productPump;
    std::shared_ptr<NumberBackground> _amountPlate, _pricePlate;
    std::shared_ptr<engine::Sprite> _timerBar;
    std::shared_ptr<ProgressBarController> _timerBarController;
    std::shared_ptr<engine::Sprite> _readyShine, _slotIcon1, _slotIcon2, _slotIcon3, _specialIcon;
    std::shared_ptr<ZombieMachineProgressBar> _capacityBar;
    std::shared_ptr<engine::Sprite> _upgradeGroup, _upgradeButton, _helperIcon;
    std::shared_ptr<TextContainer> _finishNowText;

    // Zombie figures in the glass, in creation order, and by slot.
    std::vector<std::shared_ptr<KioskZombieGraphics>> _figures, _slotFigures1, _slotFigures2, _slotFigures3;

    // Pump, juice and product-ready look.
    float _animationPhase = 0; // press: 0 up, 1 down
    float _pumpingSpeed = 0, _normalPumpingSpeed = 0; // seconds of one pump cycle
    float _pressTopY = 0, _pressBottomY = 0;
    float _juiceMaxHeight = 0, _juiceMaxScale = 0, _juiceTargetScale = 0, _juiceSpeed = 0;
    float _juiceStiffness = 0, _juiceDamping = 0;
    float _shineTimer = 0; // frames
    float _boostGraphicsPhase = 0;
    int _juiceTarget = 0;     // fill of the product being made, 0 to _juiceFullValue
    int _juiceFullValue = 0;  // 1000
    int _fadeStep = 0;        // frames of the full column's fade
    int _readyCount = 0;
    bool _pumpCycling = false, _manualPump = false, _pressSoundPlayed = false, _releaseSoundPlayed = false;
    bool _shineActive = false, _bossInGlass = false;
    engine::Color3B _juiceColor{0, 0, 0};

    // Size, touch and drag.
    float _machineSizeRatio = 0;
    bool _sizeTweenStarted = false, _firstLayoutDone = false, _isTouched = false, _isDraggedOver = false;
    bool _hasBoughtLook = false;
    engine::Rect _touchArea;
    engine::Vec2 _lastTouchPoint;

    // Placement.
    float _screenOffset = 0; // rows between the kiosk's scroll position and this machine's row
    engine::Vec2 _productReadyPoint, _productHomePosition, _helperHomePosition, _timerTextHomePosition,
        _timerBarHomePosition, _capacityBarHomePosition, _priceLabelHomePosition, _pricePlateHomePosition,
        _amountLabelHomePosition, _amountPlateHomePosition;
    float _pricePlateLabelX = 0, _pricePlateIconX = 0, _timerBarWidth = 0, _helperShown = 0;
    MachineHelperType _helperType = MachineHelperTypeNone;
};
