/*
 * Fills popups with buttons, titles, boxes and hints and checks what a tap or a lookup then finds.
 * Buttons live in one list in order of creation and are found by id, while their kind decides
 * which click hooks a tap passes through. Taps need a popup that is on the scene and past its
 * opening, so those tests call open() first and turn content coordinates into world points
 * afterwards. The other tests inspect a popup that was created but not opened.
 */
#include "ui/PopupController.h"

#include "app/TextContainer.h"
#include "tests/ui/PopupFixture.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"
#include "ui/ScalableBgSprite.h"

#include <memory>

namespace {

// Records which of the click hooks a button's tap reached.
class RoutingPopup : public TestPopup {
public:
    static std::shared_ptr<RoutingPopup> create() {
        auto popup = gn_vantic_allocator<RoutingPopup>::alloc();
        if (!popup->init()) return {};
        return popup;
    }
    void buttonClickedMoreGames(int id, const std::shared_ptr<TouchPointInfo>& t,
                                const std::shared_ptr<GNButtonData>& b) override {
        moreGames.push_back(id);
        TestPopup::buttonClickedMoreGames(id, t, b);
    }
    // Asks, as the kiosk popups' click handlers do, whether the clicking touch closed hint bubbles.
    void buttonClicked(int id, const std::shared_ptr<TouchPointInfo>& t,
                       const std::shared_ptr<GNButtonData>& b) override {
        // Read from the touch itself, so the answer belongs to this tap and not to the popup's
        // present state.
        closedHints.push_back(touchClosedHintBubbles(t));
        TestPopup::buttonClicked(id, t, b);
    }
    std::vector<int> moreGames;
    std::vector<bool> closedHints;
};

using PopupContentTest = PopupTest;

TEST_F(PopupContentTest, ButtonsAreFoundByIdAndRemovedAllButThePermanentOnes) {
    // Type 0 brings its own close button although create() passes false for it, which is why the
    // list starts with id 12000.
    auto popup = TestPopup::create(0);
    popup->createButtonWithType(ButtonGraphicTypes(1), 5);
    // Ids need not be unique: a lookup or a removal takes the first match in order of creation.
    auto second = popup->createButtonWithType(ButtonGraphicTypes(2), 5);
    popup->createButtonWithType(ButtonGraphicTypes(1), 7);
    popup->addPermanentButtonId(7);
    popup->createCtaButtonWithType(CtaButtonTypeWide);
    popup->createCtaButtonWithType(CtaButtonTypeCatchZombies); // a second call does nothing
    ASSERT_EQ(popup->buttons().size(), 5u);                    // the close button, 5, 5, 7, the call to action
    EXPECT_EQ(popup->buttonWithId(5)->getContainerNode()->typeName(), "ButtonGraphics");
    EXPECT_EQ(popup->ctaButton()->buttonId, PopupController::kCtaButtonId);
    EXPECT_EQ(popup->ctaButton()->getContainerNode()->position(), engine::Vec2(0, -180));

    popup->removeButtonWithId(5); // the first of the two
    EXPECT_EQ(popup->buttonWithId(5)->getContainerNode(), second);
    popup->removeAllButtons();
    std::vector<int> ids;
    for (const auto& button : popup->buttons())
        ids.push_back(button->buttonId);
    // The close button and the call to action stay without being registered; 7 stays because it
    // was added as permanent. The remaining 5 goes.
    EXPECT_EQ(ids, (std::vector<int>{12000, 7, 12001}));
    // Removal takes the graphic out of the node tree as well as out of the list.
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_FALSE(popup->buttonWithId(99));
    // Id 7 exists, but as a plain button, so the lookup for buy buttons finds nothing.
    EXPECT_FALSE(popup->buyButtonWithButtonId(7));
}

TEST_F(PopupContentTest, ATapRoutesByKindAndAStoreButtonReachesTheClickOnce) {
    auto popup = RoutingPopup::create();
    struct Case {
        ButtonGraphicTypes type;
        int id;
        int kind;
        engine::Vec2 at;
    };
    // The graphic type given at creation settles the kind: 60 becomes 2002 and 148 becomes 2003.
    // The positions lie far enough apart for a tap to hit a single button.
    const Case cases[] = {{ButtonGraphicTypes(60), 1, 2002, {-150, 0}}, {ButtonGraphicTypes(148), 2, 2003, {150, 0}}};
    for (const Case& c : cases) {
        auto button = popup->createBuybuttonWithType(c.type, c.id, 10, "");
        ASSERT_TRUE(button);
        button->setPosition(c.at);
        EXPECT_EQ(popup->buttonWithId(c.id)->buttonKind, c.kind);
        EXPECT_EQ(popup->buyButtonWithButtonId(c.id), button);
    }
    auto plain = popup->createButtonWithType(ButtonGraphicTypes(1), 3);
    plain->setPosition(0, 120);
    open(popup);
    for (const Case& c : cases)
        harness.tap(popup->contentRoot()->toWorld(c.at));
    harness.tap(popup->contentRoot()->toWorld({0, 120}));
    // Id 2 passes through the more games hook and still reaches the click a single time; ids 1 and
    // 3 skip that hook.
    EXPECT_EQ(popup->clicked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(popup->moreGames, (std::vector<int>{2}));
    EXPECT_EQ(popup->buttonAtTouchPosition(popup->contentRoot()->toWorld({0, 120})), popup->buttonWithId(3));
    // A disabled button stays in the list but is passed over when a touch position is looked up.
    popup->buttonWithId(3)->disableButton();
    EXPECT_FALSE(popup->buttonAtTouchPosition(popup->contentRoot()->toWorld({0, 120})));
}

TEST_F(PopupContentTest, TitlesAreImagesForEnglishPlayersAndTextsOtherwise) {
    auto popup = TestPopup::create(0);
    struct Case {
        TitleImageTypes kind;
        const char* given;
        const char* shown; // a frame name, or the text
    };
    const Case cases[] = {
        {TitleImageTypeDrones, "", "popup_title_drones.png"},
        {TitleImageTypeGift, "Gift", "gift_header.png"},
        {TitleImageTypeMoreGames, "", "MORE GAMES BY QUARRIN"}, // always text, upper case
    };
    for (const Case& c : cases) {
        // Used three times on one popup: the holder must have exactly one child after a call, so a
        // new title replaces the former one instead of piling up on it.
        popup->updateTitleTextWithImage(c.kind, c.given);
        EXPECT_FALSE(popup->titleText()->isVisible());
        ASSERT_EQ(popup->titleImageHolder()->childCount(), 1u) << c.kind;
        engine::Node* shown = popup->titleImageHolder()->children()[0];
        // The cast tells the two outcomes apart; a child that is no text container is taken to be
        // a sprite.
        if (auto* text = dynamic_cast<TextContainer*>(shown))
            EXPECT_EQ(text->text(), c.shown);
        else
            EXPECT_EQ(static_cast<engine::Sprite*>(shown)->frameName(), c.shown);
    }
    // Going back to a plain title empties the image holder as well as hiding it.
    popup->updateTitleText("Plain");
    EXPECT_TRUE(popup->titleText()->isVisible());
    EXPECT_FALSE(popup->titleImageHolder()->isVisible());
    EXPECT_EQ(popup->titleImageHolder()->childCount(), 0u);
}

TEST_F(PopupContentTest, BoxesTextsAndMarksLandWhereTheirTablesSay) {
    auto popup = TestPopup::create(0);
    auto gradient = popup->createBoxedAreaWithType(BoxedAreaTypeGradient, {10, 20}, 100, 50);
    EXPECT_EQ(gradient->parent(), popup->window().get());
    // The box comes out larger than asked: the gradient is 100 + 10 wide, and the mask below 50 +
    // 12 high.
    EXPECT_EQ(gradient->creationWidth(), 110);
    EXPECT_EQ(gradient->piece(0)->opacity(), 25); // 0.1 of 255, the fraction dropped
    auto mask = popup->createBoxedAreaWithType(BoxedAreaTypeMaskColor, {}, 100, 50);
    EXPECT_EQ(mask->creationHeight(), 62);
    auto normal = popup->createNormalBoxedAreaAtPosition({0, -50}, 200, 80);
    EXPECT_EQ(normal->childCount(), 3u);
    EXPECT_EQ(popup->createBgArrowToPosition({0, 0})->colour(), (engine::Color3B{54, 54, 54}));

    auto small = popup->addSmallTextToPosition({5, 6}, "small", false);
    EXPECT_EQ(small->position(), engine::Vec2(5, 6));
    // Texts hang on the content root, whereas the gradient box above hangs on the window.
    EXPECT_EQ(small->parent(), popup->contentRoot().get());
    auto helper = popup->addHelperIconToPosition({0, 0});
    // Added without open(), so no opening animation runs while the icon's rotation is sampled at
    // 0.6 s.
    scene->addChild(popup.get());
    harness.stepSeconds(0.6f);
    EXPECT_NEAR(helper->rotation(), -6, 0.5);

    // No counter linked: the flights of the slot machines land at the origin.
    EXPECT_EQ(popup->cashPosition(), engine::Vec2());
    popup->addDelayedCash(10);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();
}

TEST_F(PopupContentTest, AButtonTapThatClosedHintsTellsItsClickHandlerSo) {
    auto popup = RoutingPopup::create();
    auto button = popup->createButtonWithType(ButtonGraphicTypes(1), 3);
    button->setPosition(0, 0);
    open(popup);
    const engine::Vec2 at = popup->contentRoot()->toWorld({0, 0});
    // The bubble sits on the button, so a single touch has to close the bubble and still press the
    // button.
    popup->addChallengeHelpText("Tap", at);
    harness.tap(at);
    ASSERT_EQ(popup->clicked, (std::vector<int>{3}));
    EXPECT_TRUE(popup->hintBubbles().empty());
    harness.tap(at); // no hint left to close
    // The second tap is a new touch with no bubble to close, so its answer is false.
    EXPECT_EQ(popup->closedHints, (std::vector<bool>{true, false}));
}

} // namespace
