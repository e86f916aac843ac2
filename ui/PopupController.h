#pragma once

#include "app/EventListenerHandle.h"
#include "app/GNBase.h"
#include "content/MachineIds.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventListener.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "ui/ButtonGraphicTypes.h"
#include "ui/CurrencyTypes.h"
#include "ui/PopupContentTypes.h"
#include "ui/UIHintBubble.h"

#include <memory>
#include <string>
#include <vector>

class BuyButton;
class ButtonGraphics;
class CurrencyIndicator;
class GNButtonData;
class MachinePartsIndicator;
class MachinePartsInfo;
class MaskedContainer;
class ScalableBgSprite;
class ScrollController;
class ScrollInfo;
class TextContainer;
class TouchPointInfo;
class UpgradeBlock;

// The base of every framed popup and of the shop: a layer a host screen adds over its running scene at z 800.
// It builds the frame for its popup type, opens (0.3 s) and closes (0.15 s) with the host's dim layer, shrinks
// away while a child popup is open, routes touches, buttons and the back key, and tells the host what happened
// with custom events named "<name>_<popup type>".
//
// Host contract: create the popup; add it to the running scene at z 800; hand over the scene's dim layer
// (addDimLayer) when it is not visible; register a listener for each event it handles and keep the handle in
// the popup (addHostEventListener) so that it goes with the popup; then animateIn or animateInFromPosition.
// Popups of one type share event names: where the user data is the popup itself, a listener compares it with
// its own popup. On "ANIMATED_OUT" the host drops the popup's listeners and its own references; the record of
// "NOT_ENOUGH_RESOURCES" lives only during the dispatch, so a listener copies what it needs.
class PopupController : public GNBase<engine::Node>,
                        public std::enable_shared_from_this<PopupController>,
                        public engine::TweenDelegate {
public:
    // Fixed button ids and the kinds that route a click.
    static constexpr int kCloseButtonId = 12000;
    static constexpr int kCtaButtonId = 12001;
    static constexpr int kButtonKindPlain = 0;
    static constexpr int kButtonKindOwnAction = 2000;
    static constexpr int kButtonKindPurchase = 2001;
    static constexpr int kButtonKindIAP = 2002;
    static constexpr int kButtonKindMoreGames = 2003;
    // Hosts add popups at this z over their scene.
    static constexpr int kPopupZOrder = 800;
    static constexpr int kHintBubbleZOrder = 1000;
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseSeconds = 0.15f;
    static constexpr float kMinimizeSeconds = 0.2f;

    // The user data of "NOT_ENOUGH_RESOURCES" and "OPEN_SHOP_TO_BUY_RESOURCES".
    struct NotEnoughResourcesInfo {
        CurrencyTypes currencyType = CurrencyTypeNone;
        // The full price in that currency, not the shortfall; 0 when only parts are short.
        int amount = 0;
        // Per part kind, how many are missing; empty when no parts are involved.
        std::shared_ptr<MachinePartsInfo> missingParts;
    };

    static std::shared_ptr<PopupController> create();
    ~PopupController() override;

    // Builds the popup for _popupType; needs the popup held by a shared pointer already.
    virtual bool init() override;

    // --- the tween delegate and the popup's own virtual operations -------------------------------------------
    void updateTweenAction(float value, const std::string& key) override;
    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    virtual void touchCancelled(engine::Touch* touch, engine::Event* event);
    virtual void touchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
    // After a paid purchase: the subclass grants the goods of the button.
    virtual void itemBought(int buttonId);
    virtual void popupMaximized();
    virtual void maximizePopup();
    virtual void minimizePopup();
    virtual void touchBeganWithTouchInfo(const std::shared_ptr<TouchPointInfo>& touch);
    virtual void touchEndedWithTouchInfo(const std::shared_ptr<TouchPointInfo>& touch);
    virtual void buttonClicked(int buttonId);
    virtual void buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                               const std::shared_ptr<GNButtonData>& button);
    // Does nothing in the base, so that a store button's click reaches buttonClicked once.
    virtual void buttonClickedIAP(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                                  const std::shared_ptr<GNButtonData>& button);
    virtual void buttonClickedMoreGames(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                                        const std::shared_ptr<GNButtonData>& button);
    virtual void touchMovedVirtual(const std::shared_ptr<TouchPointInfo>& touch);
    virtual void animateIn();
    virtual void animateInComplete();
    virtual void animateOut();
    virtual void animateOutComplete();

    // --- opening, closing and the host's parts -------------------------------------------------------------
    void animateInFromPosition(const engine::Vec2& start, const engine::Vec2& target);
    void hideWindowAfterMinimize() { setVisible(false); }
    void disableButtons() { _buttonsDisabled = true; }
    void enableButtons() { _buttonsDisabled = false; }
    void setShouldPopupBeClosedWhenPressedOutside(bool closes) { _shouldPopupBeClosedWhenPressedOutside = closes; }
    void addDimLayer(const std::shared_ptr<engine::Node>& dimLayer) { _dimLayer = dimLayer; }
    void resetDimLayer() { _dimLayer.reset(); }
    void hideDimLayer();
    void addHostEventListener(const EventListenerHandle& handle) { _hostEventListeners.push_back(handle); }
    void clearHostEventListeners() { _hostEventListeners.clear(); }
    // Asks the host to open the premium-currency shop once this popup has closed.
    void setShouldOpenPremiumShop(bool opens) { _shouldOpenPremiumShop = opens; }
    bool shouldOpenPremiumShop() const { return _shouldOpenPremiumShop; }

    // --- touches ------------------------------------------------------------------------------------------
    void removeTouchPoint(engine::Touch* touch);
    void setScrollControllerActive(const std::shared_ptr<TouchPointInfo>& touch,
                                   const std::shared_ptr<ScrollController>& controller);

    // --- content (positions in the content root's space, its origin the frame's centre) ------------------
    void updateTitleText(const std::string& text);
    void updateTitleTextWithImage(TitleImageTypes kind, const std::string& text);
    std::shared_ptr<TextContainer> addSmallTextToPosition(const engine::Vec2& point, const std::string& text);
    std::shared_ptr<TextContainer> addSmallTextToPosition(const engine::Vec2& point, const std::string& text,
                                                          bool centred);
    std::shared_ptr<TextContainer> addNormalTextToPosition(const engine::Vec2& point, const std::string& text);
    std::shared_ptr<TextContainer> addNormalTextToPosition(const engine::Vec2& point, const std::string& text,
                                                           engine::TextHAlign alignment);
    std::shared_ptr<TextContainer> addBigTextToPosition(const engine::Vec2& point, const std::string& text);
    std::shared_ptr<engine::Sprite> addHelperIconToPosition(const engine::Vec2& point);
    static engine::Color3B normalTextColor() { return {210, 210, 210}; }
    engine::Color3B colorToBgShadeToDefaultBgColor() const;

    // Hint bubbles at a world point; none while the popup closes.
    void addLevelUpItemHintWithText(const std::string& text, const engine::Vec2& worldPoint);
    void addAccessoryHelpText(const std::string& text, const engine::Vec2& worldPoint);
    void addChallengeHelpText(const std::string& text, const engine::Vec2& worldPoint);
    void activateHintBubble(const std::shared_ptr<UIHintBubble>& bubble);
    void removeAllHintBubblesWithTouch(const std::shared_ptr<TouchPointInfo>& touch);
    void removeAllHintBubbles() { removeAllHintBubblesWithTouch(nullptr); }
    // Whether the touch has just closed the open hint bubbles (a click that closed them opens none). A button's
    // own click carries no record: then the records of the fingers down on the popup tell.
    bool touchClosedHintBubbles(const std::shared_ptr<TouchPointInfo>& touch) const;

    // Buttons, found again by id; clicks routed by kind.
    std::shared_ptr<ButtonGraphics> createButtonWithType(ButtonGraphicTypes type, int buttonId);
    std::shared_ptr<BuyButton> createBuybuttonWithType(ButtonGraphicTypes type, int buttonId, int price,
                                                       const std::string& text);
    void createCtaButtonWithType(CtaButtonTypes type);
    void addButtonData(const std::shared_ptr<GNButtonData>& button);
    // A button the popup built itself clicks as the popup's own do: routed by its kind (with the click sound).
    void routeClicksOf(const std::shared_ptr<GNButtonData>& button);
    void addPermanentButtonId(int buttonId) { _permanentButtonIds.push_back(buttonId); }
    std::shared_ptr<GNButtonData> buttonWithId(int buttonId) const;
    std::shared_ptr<BuyButton> buyButtonWithButtonId(int buttonId) const;
    std::shared_ptr<GNButtonData> buttonAtTouchPosition(const engine::Vec2& worldPoint) const;
    void removeButtonWithId(int buttonId);
    void removeBuyButton(const std::shared_ptr<BuyButton>& buyButton);
    void removeAllButtons();
    void highlightButtonWithButtonItem(const std::shared_ptr<engine::Node>& item);
    void stopHighlightingButtonWithButtonItem(const std::shared_ptr<engine::Node>& item);

    // Boxes and decoration in the window.
    std::shared_ptr<ScalableBgSprite> createBoxedAreaWithType(BoxedAreaTypes type, const engine::Vec2& point,
                                                              float width, float height);
    std::shared_ptr<engine::Sprite> createNormalBoxedAreaAtPosition(const engine::Vec2& point, float width,
                                                                    float height);
    std::shared_ptr<engine::Sprite> createBgArrowToPosition(const engine::Vec2& point);

    // Clipping and scrolling.
    std::shared_ptr<MaskedContainer> addMaskedContainerWithMaskedRect(const engine::Rect& rect);
    void updateContainerMasks();
    void updateForContainerMasks(float dt);
    std::shared_ptr<ScrollController> addScrollControllerWithScrollInfo(const std::shared_ptr<ScrollInfo>& info,
                                                                        const engine::Size& contentSize);
    std::shared_ptr<ScrollController> scrollAreaAtTouchPosition(const engine::Vec2& worldPoint) const;

    // The host's counters; every forward does nothing while none is linked.
    void linkCurrencyIndicator(const std::shared_ptr<CurrencyIndicator>& indicator);
    void linkMachinePartsIndicator(const std::shared_ptr<MachinePartsIndicator>& indicator);
    engine::Vec2 cashPosition() const;
    engine::Vec2 plutoniumPosition() const;
    engine::Vec2 machinePart1Position() const;
    engine::Vec2 machinePart2Position() const;
    engine::Vec2 machinePart3Position() const;
    void addDelayedCash(int amount);
    void applyDelayedCash(int amount);
    void addDelayedPlutonium(int amount);
    void applyDelayedPlutonium(int amount);
    void addDelayedMachinePart(int amount, MachinePartIds id);
    void applyDelayedMachinePart(int amount, MachinePartIds id);

    // --- purchases ----------------------------------------------------------------------------------------
    void onBuyButtonAction(const std::shared_ptr<GNButtonData>& button);
    void buySomethingForCashAmount(int amount, bool playSound);
    void buySomethingForPremiumCurrencyAmount(int amount, bool playSound);
    void buySomethingForMachineParts(const std::shared_ptr<MachinePartsInfo>& parts);
    void playerHasNotEnoughCurrency(CurrencyTypes currency, int amount,
                                    const std::shared_ptr<MachinePartsInfo>& missing);
    void playerHasNotEnoughCurrency(CurrencyTypes currency, int amount);
    void playerHasNotEnoughMachineParts(const std::shared_ptr<MachinePartsInfo>& missing);
    void playerWantsToBuyResources(int amount, CurrencyTypes currency);

    // --- upgrade rows -------------------------------------------------------------------------------------
    std::shared_ptr<UpgradeBlock> createUpgradeBlockToPosition(const engine::Vec2& position, int buttonId,
                                                               const std::shared_ptr<engine::Sprite>& icon,
                                                               const std::string& title, int currentLevel, int maxLevel,
                                                               CurrencyTypes currency);
    std::shared_ptr<UpgradeBlock> createUpgradeBlockToPosition(const engine::Vec2& position, int buttonId,
                                                               const std::shared_ptr<engine::Sprite>& icon,
                                                               const std::string& title, int currentLevel,
                                                               int maxLevel);
    void removeAllUpgradeBlocks();

    void update(float dt) override;
    std::string typeName() const override { return "PopupController"; }

    // --- read by hosts, subclasses and tests -------------------------------------------------------------
    int popupType() const { return _popupType; }
    // The name of a popup event: "<name>_<popup type>".
    std::string eventName(const char* name) const;
    const std::shared_ptr<engine::Node>& contentRoot() const { return _contentRoot; }
    const std::shared_ptr<engine::Node>& window() const { return _window; }
    const engine::Rect& frameRect() const { return _frameRect; }
    const engine::Size& size() const { return _size; }
    float popupScale() const { return _popupScale; }
    float dimOpacity() const { return _dimOpacity; }
    const std::shared_ptr<engine::Node>& dimLayer() const { return _dimLayer; }
    bool closesWhenTouchedOutside() const { return _closesWhenTouchedOutside; }
    bool hasCloseButton() const { return _hasCloseButton; }
    bool buttonsDisabled() const { return _buttonsDisabled; }
    bool isAnimatingOut() const { return _isAnimatingOut; }
    bool isAnimatedIn() const { return _isAnimatedIn; }
    const std::vector<std::shared_ptr<GNButtonData>>& buttons() const { return _buttons; }
    const std::vector<std::shared_ptr<UIHintBubble>>& hintBubbles() const { return _hintBubbles; }
    const std::vector<std::shared_ptr<MaskedContainer>>& maskedContainers() const { return _maskedContainers; }
    const std::vector<std::shared_ptr<ScrollController>>& scrollControllers() const { return _scrollControllers; }
    const std::vector<std::shared_ptr<UpgradeBlock>>& upgradeBlocks() const { return _upgradeBlocks; }
    const std::vector<std::shared_ptr<TouchPointInfo>>& touchPoints() const { return _touchPoints; }
    const std::vector<EventListenerHandle>& hostEventListeners() const { return _hostEventListeners; }
    const std::shared_ptr<GNButtonData>& closeButton() const { return _closeButton; }
    const std::shared_ptr<GNButtonData>& ctaButton() const { return _ctaButton; }
    const std::shared_ptr<TextContainer>& titleText() const { return _titleText; }
    const std::shared_ptr<engine::Sprite>& titleImageHolder() const { return _titleImageHolder; }
    const std::shared_ptr<engine::Sprite>& header() const { return _header; }
    const std::shared_ptr<ScrollController>& activeScrollController() const { return _activeScrollController; }
    const std::string& title() const { return _title; }

protected:
    PopupController() = default;

    // Sends "<name>_<popup type>" with the user data.
    void _dispatchPopupEvent(const char* name, void* userData);
    void _onCloseButton();
    void _routeClick(const std::shared_ptr<GNButtonData>& button);
    std::shared_ptr<GNButtonData> _addButtonForGraphics(const std::shared_ptr<ButtonGraphics>& graphics, int buttonId,
                                                        int kind);
    void _addHintBubble(const std::string& text, BubbleAnimateInDirection direction, const engine::Vec2& worldPoint);
    void _setAnimationLock(bool locked);
    void _buildFrame(bool hasHeader, float frameOpacity);
    void _buildCloseButton();
    void _registerListeners();
    std::shared_ptr<TouchPointInfo> _touchRecord(engine::Touch* touch) const;

    std::vector<std::shared_ptr<TouchPointInfo>> _touchPoints;
    std::vector<std::shared_ptr<UIHintBubble>> _hintBubbles;
    std::vector<int> _permanentButtonIds;
    std::vector<std::shared_ptr<GNButtonData>> _buttons;
    std::vector<std::shared_ptr<ScrollController>> _scrollControllers;
    std::vector<std::shared_ptr<UpgradeBlock>> _upgradeBlocks;
    std::vector<std::shared_ptr<MaskedContainer>> _maskedContainers;
    std::shared_ptr<ScrollController> _activeScrollController;
    std::shared_ptr<TouchPointInfo> _scrollTouch;
    engine::Vec2 _animateInStart, _animateInTarget;
    bool _shouldPopupBeClosedWhenPressedOutside = true;
    engine::Rect _frameRect;
    std::shared_ptr<TextContainer> _titleText;
    std::shared_ptr<engine::Sprite> _titleImageHolder;
    std::shared_ptr<engine::Node> _dimLayer;
    engine::Color3B _frameColor{0, 0, 0};
    engine::Color3B _tintBaseColor{0, 0, 0};
    std::shared_ptr<engine::Sprite> _header;
    float _dimOpacity = 0; // of 255
    bool _updatesMasks = false;
    std::shared_ptr<GNButtonData> _ctaButton;
    bool _closesWhenTouchedOutside = false;
    bool _hasCloseButton = false;
    engine::Size _size;    // the frame's inner area; a subclass may set it before init
    float _popupScale = 0; // 0: HardwareDetection::PopUpScale
    std::string _title;
    TitleImageTypes _titleImageType = TitleImageTypeNone;
    float _verticalOffset = 0; // how far above its place the popup opens, before _popupScale
    std::shared_ptr<engine::Node> _window;
    int _popupType = 0;
    bool _buttonsDisabled = false;
    bool _isAnimatingOut = false;
    bool _isAnimatedIn = false;
    std::shared_ptr<engine::Node> _contentRoot;
    std::vector<EventListenerHandle> _eventListeners;
    std::vector<EventListenerHandle> _hostEventListeners;
    std::shared_ptr<MachinePartsIndicator> _machinePartsIndicator;
    std::shared_ptr<CurrencyIndicator> _currencyIndicator;
    std::shared_ptr<GNButtonData> _closeButton;
    bool _shouldOpenPremiumShop = false;
    // This popup set the process-wide animation lock and has not cleared it yet.
    bool _holdsAnimationLock = false;
};
