// The operations with which a popup fills its frame: title, texts, marks, hint bubbles, buttons, boxes, masks and
// scroll areas.
#include "ui/PopupController.h"

#include "app/Allocators.h"
#include "app/DravikUtil.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"
#include "ui/GlobalRankMeter.h"
#include "ui/MaskedContainer.h"
#include "ui/ScalableBgSprite.h"
#include "ui/ScrollController.h"
#include "ui/TouchPointInfo.h"
#include "ui/detail/BlankSprite.h"

#include <algorithm>

namespace {

// Creates the popup's nodes and remembers those that need later handling in the popup's own lists
// of buttons, hint bubbles, masks and scroll controllers. Texts, icons, bubbles and buttons hang
// from _contentRoot, while boxes and the background arrow go to _window. A button's node is paired
// with a GNButtonData whose listener calls back into _routeClick, and the kind given at creation
// decides which handlers run. Touch lookups and removals search those lists, so an element must be
// registered there to be found. A creation that fails yields null, which callers have to check.
const char* const kBlankFrame = "empty_popup.png";

// Pairs the picture shown in English with the key of the text used in other languages. Kinds may
// share a picture and still differ in text, as the three currency rows do.
struct TitleRow {
    const char* image;
    const char* textKey;
};

// Indexed by TitleImageTypes 1-15.
const TitleRow kTitleRows[] = {
    {"popup_title_accessories.png", "TEXT_ACCESSORIES_CATEGORY_RENAMED_TO_EXTRAS"},
    {"popup_title_batch_progress.png", "TEXT_POPUP_TITLE_PRODUCT_BATCH_PROGRESS"},
    {"popup_title_currency.png", "TEXT_POPUP_TITLE_SHOP_CURRENCY"},
    {"popup_title_currency.png", "TEXT_SHOP_BUTTON_TITLE_PLUTONIUM"},
    {"popup_title_currency.png", "TEXT_SHOP_BUTTON_TITLE_COINS"},
    {"popup_title_drone_location.png", "TEXT_POPUP_TITLE_DRONE_AREA_SELECTION"},
    {"popup_title_drones.png", "TEXT_POPUP_TITLE_SHOP_DRONES"},
    {"popup_title_equipment_selection.png", "TEXT_POPUP_TITLE_SELECT_EQUIPMENT"},
    {"popup_title_equipment.png", "TEXT_POPUP_TITLE_SHOP_EQUIPMENT"},
    {"popup_title_shop_menu.png", "TEXT_POPUP_TITLE_SHOP_MAIN_MENU"},
    {"popup_title_squeezers.png", "TEXT_POPUP_TITLE_SHOP_SQUEEZERS"},
    {"popup_title_zombies.png", "TEXT_POPUP_TITLE_ZOMBIE_CARDS"},
    {"popup_title_rank.png", "TEXT_PLAYER_RANK_PROGRESS_TITLE"},
    {"popup_title_bosshunt.png", "TEXT_UI_BOSS_POP_UP"},
    {"popup_title_missing_ingredients.png", "TEXT_UI_MISSING_INCREDIENTS"},
};

// Drawing recipe for one box type. The margin is added to both requested dimensions, and types
// without a fill carry an empty fillFrame with a zero inset.
struct BoxLook {
    const char* family;
    float margin;
    float cornerSize;
    const char* fillFrame;
    float fillInset;
    float opacity;
    engine::Color3B tint;
};

// BoxedAreaTypeNormal has no case of its own and takes the default look, as does any unlisted
// value. The gradient is the one type with a fill frame, and its opacity of 0.1 leaves the layers
// below it visible.
BoxLook boxLookForType(BoxedAreaTypes type) {
    const engine::Color3B white{255, 255, 255};
    switch (type) {
    case BoxedAreaTypeBorder:
        return {"popup_box_border", 10, 16, "", 0, 1.0f, white};
    case BoxedAreaTypeGradient:
        return {"popup_box_color", 10, 16, "popup_box_gradient.png", 5, 0.1f, white};
    case BoxedAreaTypeMaskColor:
        return {"popup_mask_color", 12, 26, "", 0, 1.0f, {46, 46, 46}};
    case BoxedAreaTypeMaskBorder:
        return {"popup_mask_border", 12, 26, "", 0, 1.0f, white};
    default:
        return {"popup_box_color", 10, 16, "", 0, 1.0f, {87, 87, 81}};
    }
}

// Common maker for the popup's small, normal and big texts, which differ in style, scale and
// alignment. The result can be null, which placeText accepts.
std::shared_ptr<TextContainer> text(const std::string& value, TextStyles style, float scale, bool upperCase,
                                    engine::TextHAlign alignment) {
    return TextContainer::create(true, value, style, scale, upperCase, 0, 0, alignment, engine::TextVAlign::Center, "");
}

} // namespace

// --- title ----------------------------------------------------------------------------------------------------

void PopupController::updateTitleText(const std::string& value) {
    _title = value;
    // An empty value changes the stored title alone; the label keeps its previous text and
    // visibility.
    if (_titleText && !value.empty()) {
        _titleText->updateText(value);
        _titleText->setVisible(true);
    }
    // Text title and image title exclude each other, so whatever updateTitleTextWithImage put into
    // the holder is dropped here, even when value is empty.
    if (_titleImageHolder) {
        _titleImageHolder->removeAllChildren();
        _titleImageHolder->setVisible(false);
    }
}

// Fills the image holder with a picture when the language is English and an image name is set,
// otherwise with a text label. The passed value serves as the title just for kinds that bring no
// text of their own, and _title is not changed.
void PopupController::updateTitleTextWithImage(TitleImageTypes kind, const std::string& value) {
    if (_titleText) _titleText->setVisible(false);
    if (!_titleImageHolder) return;
    _titleImageHolder->setVisible(true);
    // The holder is reused between calls, so the earlier title has to go first or both would be
    // drawn on top of each other.
    _titleImageHolder->removeAllChildren();
    std::string image = kBlankFrame;
    std::string title = value;
    float maxWidth = _size.width - 100;
    float offsetX = 0;
    if (kind >= TitleImageTypeAccessories && kind <= TitleImageTypeMissingIngredients) {
        // The table begins at kind 1, hence the subtraction: kind 1 reads row 0 and kind 15 reads
        // row 14. The range test above keeps the index inside the table, so a new kind needs its
        // row at the matching place and a wider test.
        const TitleRow& row = kTitleRows[kind - 1];
        image = row.image;
        title = TextManager::sharedManager()->localizedStringForKey(row.textKey);
    } else if (kind == TitleImageTypeGift) {
        image = "gift_header.png";
    } else if (kind == TitleImageTypeMoreGames) {
        // Without an image name the picture branch below is skipped, so this kind is shown as text
        // in English too.
        image.clear();
        title = "More Games By Quarrin";
    }
    // With the global rank showing, the label becomes narrower and moves aside. At a popup width
    // of 600 its limit drops from 500 to 300 and it shifts by 50. Pictures are not affected by
    // either value.
    if (kind == TitleImageTypeRank && GlobalRankMeter::showGlobalRank()) {
        maxWidth = _size.width - 300;
        offsetX = 50;
    }
    if (TextManager::sharedManager()->isEnglish() && !image.empty()) {
        if (auto sprite = ui_detail::framedSprite(image)) _titleImageHolder->addChild(sprite.get());
        return;
    }
    auto label = TextContainer::create(true, title, TextStyleTitleBlue, 0.9f, true, maxWidth, 0,
                                       engine::TextHAlign::Center, engine::TextVAlign::Center, "");
    if (!label) return;
    label->setPosition(offsetX, 0);
    _titleImageHolder->addChild(label.get());
}

// --- texts and marks ------------------------------------------------------------------------------------------

namespace {
// Accepts a null label, so the callers can hand over a creation result unchecked and pass the null
// on to their own caller. The point is in the coordinates of root.
std::shared_ptr<TextContainer> placeText(engine::Node* root, std::shared_ptr<TextContainer> label,
                                         const engine::Vec2& point) {
    if (!label) return {};
    label->setPosition(point);
    root->addChild(label.get());
    return label;
}
} // namespace

std::shared_ptr<TextContainer> PopupController::addSmallTextToPosition(const engine::Vec2& point,
                                                                       const std::string& value) {
    return addSmallTextToPosition(point, value, true);
}

// A false centred aligns the text to the left; the two-argument overload asks for centred text.
std::shared_ptr<TextContainer> PopupController::addSmallTextToPosition(const engine::Vec2& point,
                                                                       const std::string& value, bool centred) {
    return placeText(
        _contentRoot.get(),
        text(value, TextStyleGrey, 0.4f, false, centred ? engine::TextHAlign::Center : engine::TextHAlign::Left),
        point);
}

std::shared_ptr<TextContainer> PopupController::addNormalTextToPosition(const engine::Vec2& point,
                                                                        const std::string& value) {
    return addNormalTextToPosition(point, value, engine::TextHAlign::Center);
}

std::shared_ptr<TextContainer> PopupController::addNormalTextToPosition(const engine::Vec2& point,
                                                                        const std::string& value,
                                                                        engine::TextHAlign alignment) {
    return placeText(_contentRoot.get(), text(value, TextStyleGrey, 0.6f, false, alignment), point);
}

std::shared_ptr<TextContainer> PopupController::addBigTextToPosition(const engine::Vec2& point,
                                                                     const std::string& value) {
    return placeText(_contentRoot.get(), text(value, TextStyleDefault, 0.8f, false, engine::TextHAlign::Center), point);
}

// Adds a pointer icon that rocks without end. After the first swing it goes from -6 to 6 degrees
// and back, 0.6 seconds each way, so one full cycle takes 1.2 seconds.
std::shared_ptr<engine::Sprite> PopupController::addHelperIconToPosition(const engine::Vec2& point) {
    auto icon = ui_detail::framedSprite("mission_pointer_icon_popup.png", point);
    if (!icon) return {};
    _contentRoot->addChild(icon.get());
    icon->run(engine::act::forever(
        engine::act::sequence({engine::act::sineInOut(engine::act::rotateTo(0.6f, -6)), engine::act::delay(0),
                               engine::act::sineInOut(engine::act::rotateTo(0.6f, 6)), engine::act::delay(0)})));
    return icon;
}

// Derives the shade from the popup's tint base and frame colours, so that decoration such as the
// background arrow matches the frame.
engine::Color3B PopupController::colorToBgShadeToDefaultBgColor() const {
    return DravikUtil::colorForTintingColor(_tintBaseColor, _frameColor);
}

// --- hint bubbles ---------------------------------------------------------------------------------------------

void PopupController::_addHintBubble(const std::string& value, BubbleAnimateInDirection direction,
                                     const engine::Vec2& worldPoint) {
    // A popup that is already closing takes no new bubbles.
    if (_isAnimatingOut) return;
    auto bubble = UIHintBubble::createWithWithShortText(value, direction);
    if (!bubble) return;
    // Callers give a world position, but the bubble becomes a child of _contentRoot, so the point
    // is converted into that node's space first.
    bubble->setPosition(_contentRoot->toLocal(worldPoint));
    _hintBubbles.push_back(bubble);
    _contentRoot->addChild(bubble.get(), kHintBubbleZOrder);
    bubble->animateIn();
}

void PopupController::addLevelUpItemHintWithText(const std::string& value, const engine::Vec2& worldPoint) {
    _addHintBubble(value, BubbleAnimateInDirectionDown, worldPoint);
}

void PopupController::addAccessoryHelpText(const std::string& value, const engine::Vec2& worldPoint) {
    _addHintBubble(value, BubbleAnimateInDirectionRightTop, worldPoint);
}

void PopupController::addChallengeHelpText(const std::string& value, const engine::Vec2& worldPoint) {
    _addHintBubble(value, BubbleAnimateInDirectionLeftTop, worldPoint);
}

// Takes over a bubble made by the caller and leaves its position as it is. Registering it lets the
// next removeAllHintBubblesWithTouch dismiss it together with the others.
void PopupController::activateHintBubble(const std::shared_ptr<UIHintBubble>& bubble) {
    if (!bubble) return;
    _hintBubbles.push_back(bubble);
    _contentRoot->addChild(bubble.get(), kHintBubbleZOrder);
    bubble->animateIn();
}

// Dismisses all open bubbles and marks the touch that did it, so that later handling of the same
// touch can ask touchClosedHintBubbles. With no bubble open the touch stays unmarked.
void PopupController::removeAllHintBubblesWithTouch(const std::shared_ptr<TouchPointInfo>& touch) {
    if (_hintBubbles.empty()) return;
    if (touch) touch->dismissedHintBubbles = true;
    for (const auto& bubble : _hintBubbles)
        bubble->animateOut();
    // The list is emptied as soon as the exit animations start, so a further touch during them
    // finds no bubbles and is not marked as having closed any.
    _hintBubbles.clear();
}

// With a touch given, answers for that touch alone. With null, it is true as soon as one of the
// popup's recorded touches has closed bubbles.
bool PopupController::touchClosedHintBubbles(const std::shared_ptr<TouchPointInfo>& touch) const {
    if (touch) return touch->dismissedHintBubbles;
    return std::any_of(_touchPoints.begin(), _touchPoints.end(),
                       [](const std::shared_ptr<TouchPointInfo>& record) { return record->dismissedHintBubbles; });
}

// --- buttons --------------------------------------------------------------------------------------------------

std::shared_ptr<GNButtonData> PopupController::_addButtonForGraphics(const std::shared_ptr<ButtonGraphics>& graphics,
                                                                     int buttonId, int kind) {
    // Binds the button data to a node that the caller has already placed in the tree, then
    // connects its clicks and registers it. The graphics must not be null, since they are read
    // without a check.
    auto button = GNButtonData::create();
    if (!button) return {};
    button->updateButtonWithSize(graphics->buttonRect, graphics, graphics->buttonNode, buttonId, kind);
    routeClicksOf(button);
    _buttons.push_back(button);
    return button;
}

void PopupController::routeClicksOf(const std::shared_ptr<GNButtonData>& button) {
    if (!button) return;
    // The listener is handed to the button itself, so a strong reference to the button inside it
    // could keep the button alive for good. Weak references avoid that, and a click arriving after
    // popup or button is gone does nothing. The popup must already be owned by a shared_ptr here;
    // in its constructor weak_from_this is empty and the clicks would be lost.
    std::weak_ptr<PopupController> weakPopup = weak_from_this();
    std::weak_ptr<GNButtonData> weakButton = button;
    button->addOnButtonActionListener(
        [weakPopup, weakButton](engine::Ref*) {
            auto popup = weakPopup.lock();
            auto clicked = weakButton.lock();
            if (popup && clicked) popup->_routeClick(clicked);
        },
        true);
}

// Chooses the handlers by the button's kind. The touch argument is null on this path, so handlers
// must not rely on it.
void PopupController::_routeClick(const std::shared_ptr<GNButtonData>& button) {
    switch (button->buttonKind) {
    case kButtonKindPurchase:
        // Payment is tried first, and buttonClicked follows whatever the outcome. Code that must
        // run only after a successful payment belongs in itemBought, not in buttonClicked.
        onBuyButtonAction(button);
        buttonClicked(button->buttonId, nullptr, button);
        break;
    case kButtonKindIAP:
        // Purchase handling through onBuyButtonAction is bypassed here: no in-game currency is
        // taken for this kind.
        buttonClickedIAP(button->buttonId, nullptr, button);
        buttonClicked(button->buttonId, nullptr, button);
        break;
    case kButtonKindMoreGames:
        buttonClickedMoreGames(button->buttonId, nullptr, button);
        break;
    default:
        buttonClicked(button->buttonId, nullptr, button);
        break;
    }
}

void PopupController::buttonClicked(int) {}

// Passes the click on to the overload that takes just the id, for handlers that need neither touch
// nor button.
void PopupController::buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>&,
                                    const std::shared_ptr<GNButtonData>&) {
    buttonClicked(buttonId);
}

void PopupController::buttonClickedIAP(int, const std::shared_ptr<TouchPointInfo>&,
                                       const std::shared_ptr<GNButtonData>&) {}

// Goes straight to the overload with the id alone, without passing through the three-argument
// buttonClicked.
void PopupController::buttonClickedMoreGames(int buttonId, const std::shared_ptr<TouchPointInfo>&,
                                             const std::shared_ptr<GNButtonData>&) {
    buttonClicked(buttonId);
}

// Returns the graphics for the caller to position; the matching GNButtonData is kept in _buttons
// and can be fetched with buttonWithId.
std::shared_ptr<ButtonGraphics> PopupController::createButtonWithType(ButtonGraphicTypes type, int buttonId) {
    auto graphics = ButtonGraphics::create(type, "");
    if (!graphics) return {};
    _contentRoot->addChild(graphics.get());
    _addButtonForGraphics(graphics, buttonId, kButtonKindPlain);
    return graphics;
}

std::shared_ptr<BuyButton> PopupController::createBuybuttonWithType(ButtonGraphicTypes type, int buttonId, int price,
                                                                    const std::string& iconText) {
    auto buyButton = BuyButton::createWithBuyButtonType(type, price, iconText);
    if (!buyButton) return {};
    _contentRoot->addChild(buyButton.get());
    // The graphic type decides how the click is handled. Type 60 gives the IAP kind, so a click
    // runs buttonClickedIAP and then buttonClicked; type 148 runs buttonClickedMoreGames alone;
    // any other type is charged through onBuyButtonAction.
    const int kind = type == ButtonGraphicTypes(148)  ? kButtonKindMoreGames
                     : type == ButtonGraphicTypes(60) ? kButtonKindIAP
                                                      : kButtonKindPurchase;
    _addButtonForGraphics(buyButton, buttonId, kind);
    return buyButton;
}

void PopupController::createCtaButtonWithType(CtaButtonTypes type) {
    // A popup gets one such button at most; a later call is ignored even if it asks for the other
    // type.
    if (_ctaButton) return;
    auto graphics = ButtonGraphics::create(ButtonGraphicTypes(type == CtaButtonTypeCatchZombies ? 43 : 44), "");
    if (!graphics) return;
    // Sits 20 units inside the frame's edge: a popup 600 high puts it at -300 + 20 = -280.
    graphics->setPosition(0, -_size.height / 2 + 20);
    _contentRoot->addChild(graphics.get());
    _ctaButton = _addButtonForGraphics(graphics, kCtaButtonId, kButtonKindOwnAction);
}

// Registers a button built elsewhere so that lookups and removal find it. No click listener is
// attached here; routeClicksOf does that.
void PopupController::addButtonData(const std::shared_ptr<GNButtonData>& button) {
    if (button) _buttons.push_back(button);
}

// Ids are not checked for uniqueness on registration, so with duplicates the button added first is
// returned.
std::shared_ptr<GNButtonData> PopupController::buttonWithId(int buttonId) const {
    for (const auto& button : _buttons)
        if (button->buttonId == buttonId) return button;
    return {};
}

std::shared_ptr<BuyButton> PopupController::buyButtonWithButtonId(int buttonId) const {
    for (const auto& button : _buttons) {
        if (button->buttonId != buttonId) continue;
        // A match on the id is not enough: if that button's node is no BuyButton, the search goes
        // on to later buttons with the same id.
        if (auto buyButton = std::dynamic_pointer_cast<BuyButton>(button->getContainerNode())) return buyButton;
    }
    return {};
}

// Walks the buttons in the order they were added, so where two overlap the earlier one wins.
// Disabled and hidden buttons are passed over and do not block one that lies beneath them.
std::shared_ptr<GNButtonData> PopupController::buttonAtTouchPosition(const engine::Vec2& worldPoint) const {
    for (const auto& button : _buttons) {
        const auto& container = button->getContainerNode();
        if (!container || button->isDisabled() || !container->isVisible()) continue;
        // touchRect is in the space of the button's own node, so the world point is converted anew
        // for each button.
        if (!button->touchRect.contains(container->toLocal(worldPoint))) continue;
        // A buy button can look disabled while its button data is still enabled, so its look is
        // tested separately.
        if (auto buyButton = std::dynamic_pointer_cast<BuyButton>(container))
            if (buyButton->showsDisabledLook()) continue;
        return button;
    }
    return {};
}

namespace {
template <typename Match> void removeFirstButton(std::vector<std::shared_ptr<GNButtonData>>& buttons, Match match) {
    auto it = std::find_if(buttons.begin(), buttons.end(), match);
    if (it == buttons.end()) return;
    // This copy keeps the button alive after the erase, because its node still has to be taken out
    // of the tree.
    std::shared_ptr<GNButtonData> button = *it;
    buttons.erase(it);
    if (button->getContainerNode()) button->getContainerNode()->removeFromParent();
}
} // namespace

void PopupController::removeButtonWithId(int buttonId) {
    removeFirstButton(_buttons, [buttonId](const auto& button) { return button->buttonId == buttonId; });
}

void PopupController::removeBuyButton(const std::shared_ptr<BuyButton>& buyButton) {
    if (!buyButton) return;
    // The conversion to the base class lets the lambda compare the same kind of pointer that the
    // button data returns.
    engine::Node* node = buyButton.get();
    removeFirstButton(_buttons, [node](const auto& button) { return button->getContainerNode().get() == node; });
}

// Clears the popup's buttons except the close button, the call-to-action button and those listed
// in _permanentButtonIds. The survivors keep their order, which buttonAtTouchPosition depends on.
void PopupController::removeAllButtons() {
    std::vector<std::shared_ptr<GNButtonData>> kept;
    kept.reserve(_buttons.size());
    for (const auto& button : _buttons) {
        const int id = button->buttonId;
        const bool permanent =
            id == kCloseButtonId || id == kCtaButtonId ||
            std::find(_permanentButtonIds.begin(), _permanentButtonIds.end(), id) != _permanentButtonIds.end();
        if (permanent) {
            kept.push_back(button);
        } else if (button->getContainerNode()) {
            button->getContainerNode()->removeFromParent();
        }
    }
    // The list is replaced after the loop, so it does not change while being walked; the dropped
    // entries are released when kept goes out of scope.
    _buttons.swap(kept);
}

// A null item matches nothing. Without that test it would equal the empty node of a button that
// has no container.
void PopupController::highlightButtonWithButtonItem(const std::shared_ptr<engine::Node>& item) {
    for (const auto& button : _buttons)
        if (item && button->getContainerNode() == item) button->highlightButton();
}

void PopupController::stopHighlightingButtonWithButtonItem(const std::shared_ptr<engine::Node>& item) {
    for (const auto& button : _buttons)
        if (item && button->getContainerNode() == item) button->stopHighlightingButton();
}

// --- boxes and decoration -------------------------------------------------------------------------------------

std::shared_ptr<ScalableBgSprite>
PopupController::createBoxedAreaWithType(BoxedAreaTypes type, const engine::Vec2& point, float width, float height) {
    const BoxLook look = boxLookForType(type);
    // The box comes out larger than requested: a normal box asked for at 200 by 100 is built at
    // 210 by 110, a mask type at 212 by 112.
    auto box =
        ScalableBgSprite::createWithEmptySpriteName(kBlankFrame, look.family, width + look.margin, height + look.margin,
                                                    look.cornerSize, look.fillFrame, look.fillInset);
    if (!box) return {};
    box->setPosition(point);
    _window->addChild(box.get());
    box->updateOpacity(look.opacity);
    box->tintToColor(look.tint);
    return box;
}

// Stacks three boxes under one blank holder, so the caller can move or remove them as a unit. The
// order of the list is the order of adding: base colour, then gradient, then border.
std::shared_ptr<engine::Sprite> PopupController::createNormalBoxedAreaAtPosition(const engine::Vec2& point, float width,
                                                                                 float height) {
    auto holder = ui_detail::blankSprite(kBlankFrame, point);
    if (!holder) return {};
    _window->addChild(holder.get());
    for (BoxedAreaTypes type : {BoxedAreaTypeNormal, BoxedAreaTypeGradient, BoxedAreaTypeBorder}) {
        auto box = createBoxedAreaWithType(type, engine::Vec2(), width, height);
        if (!box) continue;
        // createBoxedAreaWithType has already put the box into _window, so it must be detached
        // before the holder can take it. The extra reference keeps it alive between the two
        // parents. Its position of zero then counts from the holder.
        box->retain();
        box->removeFromParent();
        holder->addChild(box.get());
        box->release();
    }
    return holder;
}

std::shared_ptr<engine::Sprite> PopupController::createBgArrowToPosition(const engine::Vec2& point) {
    auto arrow = ui_detail::framedSprite("popup_bg_arrow.png", point);
    if (!arrow) return {};
    // With this anchor the given point marks the middle of the arrow's side edge, not its centre.
    arrow->setAnchorPoint(engine::Vec2(0, 0.5f));
    arrow->setColour(colorToBgShadeToDefaultBgColor());
    _window->addChild(arrow.get());
    return arrow;
}

// --- clipping and scrolling -----------------------------------------------------------------------------------

std::shared_ptr<MaskedContainer> PopupController::addMaskedContainerWithMaskedRect(const engine::Rect& rect) {
    auto container = MaskedContainer::create();
    if (!container) return {};
    container->setAnchorPoint(engine::Vec2(0, 0));
    container->updateScissorRectWithRect(rect);
    _maskedContainers.push_back(container);
    return container;
}

// Has every registered container apply its last rectangle again, for when the popup has moved and
// the clipping must follow.
void PopupController::updateContainerMasks() {
    for (const auto& container : _maskedContainers)
        container->updateScissorRectWithPreviousRect();
}

// Variant with a float parameter, which is ignored; the work is the same as in
// updateContainerMasks.
void PopupController::updateForContainerMasks(float) {
    updateContainerMasks();
}

std::shared_ptr<ScrollController>
PopupController::addScrollControllerWithScrollInfo(const std::shared_ptr<ScrollInfo>& info,
                                                   const engine::Size& contentSize) {
    auto controller = ScrollController::createWithScrollInfo(info);
    if (!controller) return {};
    // The controller is attached to the popup itself and registered for touch lookup before its
    // content size is set.
    addChild(controller);
    _scrollControllers.push_back(controller);
    controller->updateContentSize(contentSize);
    return controller;
}

// Touch areas are compared in the space of _contentRoot. Controllers with touch disabled are
// skipped, and of overlapping areas the one added first is returned.
std::shared_ptr<ScrollController> PopupController::scrollAreaAtTouchPosition(const engine::Vec2& worldPoint) const {
    const engine::Vec2 local = _contentRoot->toLocal(worldPoint);
    for (const auto& controller : _scrollControllers)
        if (!controller->isTouchDisabled() && controller->touchArea().contains(local)) return controller;
    return {};
}
