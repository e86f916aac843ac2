/*
 * Opens the gift popup over a running kiosk with packs made by hand, and checks its columns, its
 * description and the ways it can be closed. packWith supplies fixed texts around the gifts a test
 * chooses, and show attaches, fills and animates the popup in that order. The comparisons fold
 * text to capitals on both sides, so they do not depend on how the font's style writes it.
 */
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "content/AccessoryInfo.h"
#include "content/ItemsInfo.h"
#include "engine/nodes/Sprite.h"
#include "kiosk/IAPGiftPopup.h"
#include "services/CurrencyPackInfo.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/Pictures.h"
#include "ui/GNButtonData.h"

#include <cctype>

namespace {

// The gift popup over the kiosk, with the popup frames of the interface tests.
class IAPGiftPopupTest : public KioskSceneTest {
protected:
    void SetUp() override {
        KioskSceneTest::SetUp();
        loadPopupAtlases();
    }
    static std::shared_ptr<CurrencyPackInfo> packWith(std::vector<InAppGift> gifts) {
        auto pack = std::make_shared<CurrencyPackInfo>();
        pack->hasGift = true;
        pack->gift.giftTitle = "Free Extra Gift";
        pack->gift.giftOfferText = "Buy this package and get the following items for free!";
        pack->gift.giftReceivedText = "These items have been added to your inventory together with your package content!";
        pack->gift.gifts = std::move(gifts);
        return pack;
    }
    // Opened as its openers do: on the running scene at z 10000.
    std::shared_ptr<IAPGiftPopup> show(const std::shared_ptr<CurrencyPackInfo>& pack, IAPGiftPopupType type) {
        auto popup = IAPGiftPopup::create();
        // The null goes back to the caller, where ASSERT_TRUE can end the test.
        if (!popup) return popup;
        kiosk->addChild(popup.get(), IAPGiftPopup::kZOrder);
        popup->showGiftDetails(pack, type);
        popup->animateIn();
        harness.stepSeconds(0.3f);
        return popup;
    }
    // As shown: the font's style writes in capitals.
    static std::string upper(std::string text) {
        // toupper is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
    static std::vector<std::string> texts(const std::vector<std::shared_ptr<TextContainer>>& nodes) {
        std::vector<std::string> out;
        // A missing node becomes "?", so it shows up as a mismatch in the comparison and not as a
        // crash.
        for (const auto& node : nodes) out.push_back(node ? upper(node->text()) : "?");
        return out;
    }
    static std::vector<std::string> upper(const std::vector<std::string>& texts) {
        std::vector<std::string> out;
        for (const auto& text : texts) out.push_back(upper(text));
        return out;
    }
};

TEST_F(IAPGiftPopupTest, UpToThreeGiftsStandInColumnsWithTheirAmountsAndNames) {
    ASSERT_TRUE(open());
    const auto accessory = ItemsInfo::accessoryInfoWithId(AccessoryIds(7));
    // Each gift is a kind and a number. For kinds 0 and 1 the number is the amount, so {0, 50}
    // shows "+50"; for kind 2 it is the accessory's id, so {2, 7} shows "+1" and the name of
    // accessory 7. An unknown kind still shows its number, with an empty name.
    struct Case {
        std::vector<InAppGift> gifts;
        std::vector<std::string> amounts, names;
    } cases[] = {
        {{{0, 50}, {1, 1000}, {2, 7}}, {"+50", "+1000", "+1"}, {"Plutonium", "Coins", accessory->name}},
        {{{1, 300}}, {"+300"}, {"Coins"}},
        {{{9, 4}, {2, 999}}, {"+4", "+1"}, {"", ""}}, // an unknown kind and an accessory no table knows
        {{{0, 1}, {0, 2}, {0, 3}, {0, 4}}, {}, {}},       // more than three: no columns
    };
    for (const auto& c : cases) {
        auto popup = show(packWith(c.gifts), IAPGiftPopupTypeOffer);
        ASSERT_TRUE(popup);
        EXPECT_EQ(texts(popup->amountTexts()), c.amounts);
        EXPECT_EQ(texts(popup->nameTexts()), upper(c.names));
        // Taken away before the next case, so that popups do not stack up over the kiosk.
        popup->removeFromParent();
    }
    auto three = show(packWith(cases[0].gifts), IAPGiftPopupTypeOffer);
    // The third gift is the accessory, whose picture and name come from the items table, so a
    // change to the table does not break the test.
    EXPECT_EQ(three->giftIcons()[2]->frameName(), accessory->tabFrame);
    EXPECT_FLOAT_EQ(three->giftIcons()[2]->scale(), 0.9f);
    EXPECT_FLOAT_EQ(three->giftIcons()[0]->position().x, -120);
}

TEST_F(IAPGiftPopupTest, TheDescriptionFollowsTheTypeAndOnlyTheCloseButtonLeaves) {
    ASSERT_TRUE(open());
    auto offer = show(packWith({{0, 5}}), IAPGiftPopupTypeOffer);
    EXPECT_EQ(upper(offer->giftDescription()->text()), upper("Buy this package and get the following items for free!"));
    offer->removeFromParent();
    auto popup = show(packWith({{0, 5}}), IAPGiftPopupTypeAfterPurchase);
    EXPECT_EQ(upper(popup->giftDescription()->text()),
              upper("These items have been added to your inventory together with your package content!"));

    int closings = 0;
    // Counts the event that would announce an animated closing; the count is expected to stay at
    // zero.
    auto listener = GNUtils::addCustomEventListenerCallWithVoid("ANIMATED_OUT_15", [&closings] { ++closings; });
    harness.tap(engine::Vec2(5, 5)); // outside the frame
    harness.keyBack();
    harness.step();
    EXPECT_EQ(popup->parent(), kiosk) << "touches and the back key leave it open";
    EXPECT_FALSE(kiosk->sceneLeft()) << "the back key never reached the kiosk";

    ASSERT_TRUE(popup->closeButton());
    // The button's own origin converted to world coordinates, so the tap follows the button if the
    // layout moves.
    harness.tap(popup->closeButton()->getContainerNode()->toWorld(engine::Vec2(0, 0)));
    // Checked with no further step after the tap, so a removal delayed by an animation would fail
    // here.
    EXPECT_EQ(popup->parent(), nullptr) << "the close button removes it at once";
    // Gives a late closing event time to arrive before the count is read.
    harness.stepSeconds(0.3f);
    EXPECT_EQ(closings, 0) << "without the framework's closing events";
}

// The gift popup over the kiosk, as build/pictures/kiosk-gift-popup.png.
TEST_F(IAPGiftPopupTest, TheGiftPopupLeavesAPicture) {
    ASSERT_TRUE(open());
    auto popup = show(packWith({{0, 50}, {1, 1000}, {2, 7}}), IAPGiftPopupTypeOffer);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-gift-popup")));
}

} // namespace
