/*
 * Checks two popups built around a price: one says how much the player is short, the other asks to
 * confirm a purchase. A test that expects a shortfall sets the balance before it creates the
 * popup, since the balance decides the title. The popup is then opened through the fixture and
 * tapped at world points worked out from its content root, and the events it sent are read back
 * from `received`. The last test renders both popups over a host scene and checks node positions,
 * pixels and a clipped sprite's render command.
 */
#include "ui/PopupConfirmBuy.h"
#include "ui/PopupNotEnoughResources.h"

#include "app/TextContainer.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/director/Director.h"
#include "state/GameData.h"
#include "tests/support/Pictures.h"
#include "tests/ui/PopupFixture.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/MaskedContainer.h"

#include <memory>

namespace {

using PopupsTest = PopupTest;

// With 20 held and a price of 50 the title names the difference, 30, while the event sent to the
// shop carries the full price of 50.
TEST_F(PopupsTest, MissingPlutoniumTellsTheShortfallAndItsButtonOpensTheShop) {
    GameData::sharedData()->updateCurrentPremiumCurrencyAmount(20);
    auto popup = PopupNotEnoughResources::createWithPrice(50, CurrencyTypePremium);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->popupType(), 2);
    EXPECT_EQ(popup->size(), engine::Size(500, 400));
    EXPECT_TRUE(popup->hasCloseButton());
    EXPECT_FALSE(popup->closesWhenTouchedOutside());
    EXPECT_EQ(popup->title(), "You need 30 more plutonium");
    EXPECT_EQ(popup->buyButton()->type(), ButtonGraphicTypes(29));
    EXPECT_EQ(popup->buyButton()->position(), engine::Vec2(110, -30));
    EXPECT_TRUE(popup->buttonWithId(1)->isHighlighted());
    open(popup);
    harness.tap(popup->contentRoot()->toWorld({110, -30}));
    // Asserted, not just expected, because the next lines index the first two events. Their order
    // matters too: the shop is asked for before the popup starts to leave.
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[0].name, "OPEN_SHOP_TO_BUY_RESOURCES_2");
    EXPECT_EQ(received[0].info.currencyType, CurrencyTypePremium);
    EXPECT_EQ(received[0].info.amount, 50);
    EXPECT_EQ(received[1].name, "START_ANIMATING_OUT_2");
    EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();
}

// Held 40 against a price of 100 leaves 60. The title keeps its own case; only the drawn text is
// in capitals.
TEST_F(PopupsTest, TheMissingAmountIsFilledIntoTheLocalisedText) {
    GameData::sharedData()->updateCurrentCashAmount(40);
    auto coins = PopupNotEnoughResources::createWithPrice(100, CurrencyTypeCash);
    EXPECT_EQ(coins->title(), "You need 60 more coins");
    EXPECT_EQ(coins->titleText()->text(), "YOU NEED 60 MORE COINS");
    EXPECT_EQ(coins->buyButton()->type(), ButtonGraphicTypes(28));

    // Only parts short: the parts title, never a negative amount.
    auto parts = PopupNotEnoughResources::createWithPrice(0, CurrencyTypeNone);
    // With no currency short there is no number to fill in, so the text is hidden and a title
    // image takes its place.
    EXPECT_TRUE(parts->title().empty());
    EXPECT_FALSE(parts->titleText()->isVisible());
    ASSERT_EQ(parts->titleImageHolder()->childCount(), 1u);
    // The cast is unchecked; it relies on the holder's only child being the title sprite, which is
    // why the count is asserted first.
    EXPECT_EQ(static_cast<engine::Sprite*>(parts->titleImageHolder()->children()[0])->frameName(),
              "popup_title_missing_ingredients.png");
}

TEST_F(PopupsTest, TheConfirmPopupClosesOnlyByItsButtonOrTheBackKey) {
    auto popup = PopupConfirmBuy::createWithPrice(30, CurrencyTypeCash);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->popupType(), 4);
    EXPECT_FALSE(popup->closeButton());
    EXPECT_EQ(popup->title(), "What are you buying");
    open(popup);
    harness.tap({100, 100});
    EXPECT_FALSE(popup->isAnimatingOut());
    harness.tap(popup->contentRoot()->toWorld({0, -180}));
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received[0].name, "OPEN_SHOP_TO_BUY_RESOURCES_4");
    EXPECT_EQ(received[0].info.amount, 30);
    EXPECT_TRUE(popup->isAnimatingOut());

    // The back key needs a second popup, because the first is already animating out.
    auto other = PopupConfirmBuy::create();
    open(other);
    harness.keyBack();
    EXPECT_TRUE(other->isAnimatingOut());
}

// A person can open build/pictures/ui-popup-confirm-buy.png and ui-popup-not-enough-resources.png.
TEST_F(PopupsTest, OpenPopupsOverAHostSceneLeavePictures) {
    struct Case {
        const char* picture;
        std::shared_ptr<PopupController> popup;
    };
    // Set before the array below, which creates the popups: 10 coins fall short of both 30 and 50.
    GameData::sharedData()->updateCurrentCashAmount(10);
    const Case cases[] = {
        {"ui-popup-confirm-buy", PopupConfirmBuy::createWithPrice(30, CurrencyTypeCash)},
        {"ui-popup-not-enough-resources", PopupNotEnoughResources::createWithPrice(50, CurrencyTypeCash)}};
    // The confirm popup shows a clipped area too: a glow larger than its mask.
    auto mask = cases[0].popup->addMaskedContainerWithMaskedRect(engine::Rect(-100, -60, 200, 80));
    cases[0].popup->contentRoot()->addChild(mask.get());
    auto clipped = GNUtils::createSprite("big_icon_glow.png");
    mask->addChild(clipped.get());
    for (const Case& c : cases) {
        dimLayer->setVisible(false);
        open(c.popup);
        ASSERT_TRUE(harness.renderPNG(picturePath(c.picture))) << c.picture;
        EXPECT_EQ(dimLayer->opacity(), 51);
        // The tree: the content root at the window's centre, the window holding the frame, border and header.
        EXPECT_EQ(c.popup->contentRoot()->toWorld({}), engine::Vec2(640, 360));
        EXPECT_EQ(c.popup->window()->children()[0]->typeName(), "ScalableBgSprite");
        EXPECT_TRUE(c.popup->header());
        const engine::Image image = engine::renderPicture();
        EXPECT_TRUE(litNear(image, 640, 720 - 360 + 190)); // the frame's lower edge, y down in the picture
        EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();
        // Only the first popup was given a mask, so only there is a clipped quad looked for.
        if (c.popup == cases[0].popup) {
            // Stays null if the sprite was never drawn, and the assert after the loop then stops
            // the test before the pointer is used.
            const engine::RenderCommand* quad = nullptr;
            for (const auto& command : engine::Director::shared().renderer().commands())
                if (command.node == clipped.get()) quad = &command;
            ASSERT_NE(quad, nullptr);
            EXPECT_TRUE(quad->scissorTest);
            // The mask's corner (-100, -60) is relative to the content root at (640, 360), giving
            // (540, 300); the size stays 200 x 80 however large the glow is.
            EXPECT_EQ(quad->scissor, (engine::ScissorBox{540, 300, 200, 80}));
        }
        c.popup->animateOut();
        harness.stepSeconds(0.2f);
    }
}

} // namespace
