/*
 * Opens the level-up popup over a running kiosk scene and checks its cards, star bursts, touches
 * and rewards. Some tests build the popup themselves through openRevealed, which sets the player's
 * level, fills the kiosk's popup slot, opens the popup and steps the harness until the cards have
 * grown. The level-up test instead completes the missions and lets the kiosk open the popup, so
 * that the raised level and the granted currency are covered too. Time moves by harness steps, so
 * the waits in the tests follow the popup's own schedule of delays.
 */
#include "app/DravikMathUtil.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "content/LevelProgressionInfo.h"
#include "content/MissionData.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "kiosk/LevelupItem.h"
#include "kiosk/PopupLevelup.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/Pictures.h"
#include "ui/GNButtonData.h"
#include "ui/TouchPointInfo.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The level-up popup over the kiosk, with the popup frames of the interface tests and the level-up art.
class PopupLevelupTest : public KioskSceneTest {
protected:
    void SetUp() override {
        KioskSceneTest::SetUp();
        loadPopupAtlases();
        // Past the lessons of the low levels, whose conversations would take the touches.
        for (const char* lesson : {"jjdibdsf4", "jjdibdsf5", "jjdibdsf7", "jjdibdsf8"})
            data()->updateTutorialAsCompleted(lesson);
    }
    // The array holds pointers, so the flag lands on the mission objects that checkIfPlayerLeveled
    // goes by, and the level counts as finished at the next check.
    static void completeMissions() {
        for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) mission->_isCompleted = true;
    }
    // The cast is unchecked and relies on this slot holding a PopupLevelup; an empty slot gives an
    // empty pointer, which the tests read as "no popup".
    std::shared_ptr<PopupLevelup> levelUpPopup() {
        return std::static_pointer_cast<PopupLevelup>(kiosk->popupSlot(KioskScene::PopupSlot::LevelUp));
    }
    // The popup for a player at `level`, open over the kiosk with every card revealed.
    std::shared_ptr<PopupLevelup> openRevealed(int level) {
        // The level has to be set before the popup is created, because the cards and the level
        // label are made for the level after it. A failed open or create returns an empty pointer,
        // so callers assert the result before using it.
        data()->setPlayerLevel(level);
        if (!open()) return {};
        auto popup = PopupLevelup::create();
        if (!popup) return {};
        kiosk->popupSlot(KioskScene::PopupSlot::LevelUp) = popup;
        kiosk->openPopupWithPopupController(popup);
        // The first card starts after 1 s and the others follow 0.4 s apart. With five cards the
        // last starts at 2.6 s and the wait is 1 + 2 + 0.5 = 3.5 s, which leaves it 0.9 s to reach
        // its full size.
        harness.stepSeconds(1.0f + 0.4f * float(popup->items().size()) + 0.5f);
        return popup;
    }
};

TEST_F(PopupLevelupTest, CardsStandInOneRowUpToFourAndInTwoRowsFromFive) {
    struct Case {
        int level; // the popup shows the next one
        // Rows are centred on x = 0. Two cards stand 230 apart, four stand 160 apart at scale 0.8,
        // and five split into three above and two below, 180 apart at scale 0.7.
        std::vector<engine::Vec2> at;
        float scale;
    } cases[] = {
        {82, {{0, -40}}, 1},                                               // only the premium card
        {2, {{-115, -40}, {115, -40}}, 1},                                 // the droids, the premium card
        {5, {{-240, -40}, {-80, -40}, {80, -40}, {240, -40}}, 0.8f},       // three unlocks and the premium card
        {45, {{-180, 15}, {0, 15}, {180, 15}, {-90, -145}, {90, -145}}, 0.7f},
    };
    for (const auto& c : cases) {
        auto popup = openRevealed(c.level);
        ASSERT_TRUE(popup) << c.level;
        // This stops the test on a wrong count, since the loop below indexes the popup's items by
        // the expected positions.
        ASSERT_EQ(popup->items().size(), c.at.size()) << c.level;
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            EXPECT_EQ(popup->items()[i]->position(), c.at[i]) << c.level << " card " << i;
            EXPECT_FLOAT_EQ(popup->items()[i]->scale(), c.scale) << c.level << " card " << i;
            EXPECT_TRUE(popup->buttonWithId(6000 + int(i))) << "every revealed card is a button";
        }
        EXPECT_EQ(popup->levelLabel()->text(), std::to_string(c.level + 1));
        // The premium card comes last whatever the level unlocks, so the back of the list is
        // checked in all four cases.
        EXPECT_EQ(popup->items().back()->titleText()->text(), "TEXT_LEVEL_UP_DESCRIPTION_TITLE_PLUTONIUM");
    }
}

// Level 5 gives four cards, enough to see the first one fully grown while the last has not begun.
TEST_F(PopupLevelupTest, CardsComeOneAfterAnotherWithTheirBursts) {
    data()->setPlayerLevel(5);
    ASSERT_TRUE(open());
    auto popup = PopupLevelup::create();
    ASSERT_TRUE(popup);
    kiosk->popupSlot(KioskScene::PopupSlot::LevelUp) = popup;
    kiosk->openPopupWithPopupController(popup);
    harness.stepSeconds(0.9f);
    EXPECT_FLOAT_EQ(popup->items()[0]->scale(), 0) << "nothing before the first second";
    EXPECT_FALSE(popup->buttonWithId(6000));
    // This brings the clock to 1.5 s. The first card started at 1 s and has reached the 0.8 of a
    // four-card row; the fourth is due at 1 + 3 * 0.4 = 2.2 s.
    harness.stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(popup->items()[0]->scale(), 0.8f);
    EXPECT_TRUE(popup->buttonWithId(6000));
    EXPECT_FLOAT_EQ(popup->items()[3]->scale(), 0) << "the fourth comes 1.2 s later";
    // The second card is due at 1.4 s, so its stars may already be among those counted; hence at
    // least twelve rather than exactly twelve.
    std::size_t stars = 0;
    for (engine::Node* child : popup->window()->children())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->frameName() == "levelup_star_particle.png")
            ++stars;
    EXPECT_GE(stars, 12u) << "a burst of twelve stars";
}

// Each star takes its draws in a fixed order: x, y, turn, flight time, distance, angle, start delay, size.
TEST_F(PopupLevelupTest, EachStarTakesItsDrawsInOrder) {
    // Level 82 reveals a single card, and once its stars are gone the window holds none, so the
    // stars found later belong to the burst started by hand.
    auto popup = openRevealed(82);
    ASSERT_TRUE(popup);
    harness.stepSeconds(1.5f); // the reveal's stars have gone
    auto stars = [&popup] {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : popup->window()->children())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->frameName() == "levelup_star_particle.png")
                found.push_back(sprite);
        return found;
    };
    ASSERT_TRUE(stars().empty());
    const engine::Vec2 p(40, -20);
    // The same seed is set again before the expected values are drawn, so both passes see the same
    // random sequence. A draw by anything else between seeding and the burst would shift the
    // numbers and break the comparison.
    std::srand(19);
    popup->addParticleExplosionAtPosition(p);
    // These are plain pointers to children of the window. They are read again after the step
    // below, which must therefore stay shorter than a star's life.
    const auto burst = stars();
    ASSERT_EQ(burst.size(), 12u);
    std::srand(19);
    std::vector<float> grown;
    for (engine::Sprite* star : burst) {
        float u[8];
        // All eight draws are taken although just four are compared, because skipping one would
        // put the next star out of step. A draw of 0.75 for x gives 40 + 0.5 * 6 = 43, and for the
        // turn 0.5 * 20 = 10.
        for (float& draw : u) draw = DravikMathUtil::randomFloatFrom(0, 1);
        EXPECT_FLOAT_EQ(star->position().x, p.x + (2 * u[0] - 1) * 6);
        EXPECT_FLOAT_EQ(star->position().y, p.y + (2 * u[1] - 1) * 6);
        EXPECT_FLOAT_EQ(star->rotation(), (2 * u[2] - 1) * 20);
        // The size is kept for later because a star reaches it only after its start delay and
        // growth; it lies between 0.5 and 1.
        grown.push_back(0.5f + 0.5f * u[7]);
    }
    harness.stepSeconds(0.25f); // past the longest start delay and the growth
    for (std::size_t i = 0; i < burst.size(); ++i) EXPECT_NEAR(burst[i]->scale(), grown[i], 1e-4f) << "star " << i;
}

TEST_F(PopupLevelupTest, EachCodeGivesItsIconsTextsAndBadge) {
    struct Case {
        int code;
        const char* icon; // "" : none
        const char* title;
        bool badge;
        // Code 5 has glow, caption, icon, shadow and badge, which makes 5. Code 55 has glow,
        // caption, two icons with a shadow each and the arrow, which makes 7. Code 200 has no
        // icon, so glow, caption and badge leave 3.
        std::size_t children; // the glow and caption, the icons with their shadows, the badge, the marks
    } cases[] = {
        {2, "levelup_icon_free_catching.png", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_DROID", false, 3},
        {5, "slot_first_object.png", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_CHALLENGES_UNLOCKED", true, 5},
        {12, "equipment_icon_jetpack.png", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_EQUIPMENT", true, 5},
        {16, "product_icon_1_1.png", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_PRODUCT", true, 5},
        {55, "product_icon_2_2.png", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_UPGRADE", false, 7}, // two icons, the arrow
        {57, "product_icon_4_1.png", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_UPGRADE", false, 5}, // a single product
        {92, "machine_zombie_1_2.png", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_ZOMBIE", true, 5},
        {117, "machine_zombie_boss_1.png", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_BOSS_UNLOCKED", true, 6}, // and "?"
        {200, "", "", true, 3},
    };
    for (const auto& c : cases) {
        auto card = LevelupItem::createWithItemId(LevelupItemIds(c.code));
        ASSERT_TRUE(card) << c.code;
        EXPECT_EQ(card->titleText()->text(), c.title) << c.code;
        // A card has a description exactly when it has a title; code 200 has neither.
        EXPECT_EQ(card->descriptionText().empty(), std::string(c.title).empty()) << c.code;
        EXPECT_EQ(card->children().size(), c.children) << c.code;
        if (*c.icon) {
            ASSERT_TRUE(card->iconSprite()) << c.code;
            EXPECT_EQ(card->iconSprite()->frameName(), c.icon);
        } else {
            EXPECT_FALSE(card->iconSprite()) << c.code;
        }
        bool badge = false;
        for (engine::Node* child : card->children())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->frameName() == "levelup_icon_new.png")
                badge = true;
        EXPECT_EQ(badge, c.badge) << c.code;
    }
    auto upgrade = LevelupItem::createWithItemId(LevelupItemIds(55));
    EXPECT_EQ(upgrade->iconSprite()->position(), engine::Vec2(-30, 0)) << "machine 2 stands further left";
    auto boss = LevelupItem::createWithItemId(LevelupItemIds(117));
    EXPECT_EQ(boss->iconSprite()->colour(), engine::Color3B(0, 0, 0)) << "a boss is a silhouette";
}

TEST_F(PopupLevelupTest, ACardTapShowsItsHintUnlessTheTouchClosedOne) {
    auto popup = openRevealed(5);
    ASSERT_TRUE(popup);
    // Card ids run from 6000 to 6000 + count - 1. With four cards, 6004 and 5999 are the nearest
    // ids outside that range on either side.
    popup->buttonClicked(6000 + int(popup->items().size()), nullptr, nullptr);
    popup->buttonClicked(5999, nullptr, nullptr);
    EXPECT_TRUE(popup->hintBubbles().empty()) << "ids without a card do nothing";

    popup->buttonClicked(6000, nullptr, popup->buttonWithId(6000));
    ASSERT_EQ(popup->hintBubbles().size(), 1u);

    // A finger on the second card closes the bubble as it lands; its release opens none.
    const engine::Vec2 second = popup->items()[1]->toWorld(engine::Vec2(0, 0));
    harness.touchDown(1, second);
    EXPECT_TRUE(popup->hintBubbles().empty());
    harness.touchUp(1, second);
    EXPECT_TRUE(popup->hintBubbles().empty()) << "the touch that closed a bubble opens none";
    harness.tap(second);
    EXPECT_EQ(popup->hintBubbles().size(), 1u) << "the next tap does";
}

TEST_F(PopupLevelupTest, TheLevelUpOpensThePopupRaisesTheLevelAndGrantsOnce) {
    data()->setPlayerLevel(5);
    data()->updateTutorialAsCompleted("jjdibdsf8");
    ASSERT_TRUE(open());
    completeMissions();
    // Both amounts are read before the check, because the grant comes as the popup opens and not
    // when it closes.
    const int premium = data()->currentPremiumCurrencyAmount();
    const int earned = data()->getGeneralInfo()->premiumCurrencyFromLevelups;
    kiosk->checkIfPlayerLeveled();
    auto popup = levelUpPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->levelLabel()->text(), "6");
    EXPECT_EQ(data()->playerLevel(), 6);
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), premium + 2);
    EXPECT_EQ(data()->getGeneralInfo()->premiumCurrencyFromLevelups, earned + 2);
    EXPECT_TRUE(kiosk->popupOpen());
    EXPECT_FALSE(kiosk->uiTouchEnabled());

    // The popup gets time to finish opening before it is told to leave; the second wait lets the
    // closing run out, after which the slot is empty and the kiosk takes touches again.
    harness.stepSeconds(0.5f);
    popup->animateOut();
    harness.stepSeconds(0.5f);
    EXPECT_FALSE(levelUpPopup());
    EXPECT_FALSE(kiosk->popupOpen());
    EXPECT_TRUE(kiosk->uiTouchEnabled());
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), premium + 2) << "the close grants nothing more";
    EXPECT_EQ(data()->playerLevel(), 6);

    // The completed flags were set on the old level's missions. The new level has its own, so a
    // repeated check must neither open a second popup nor raise the level.
    kiosk->checkIfPlayerLeveled();
    EXPECT_FALSE(levelUpPopup()) << "the new level's missions are still to do";
}

// The level-up popup over the kiosk with its cards, as build/pictures/kiosk-levelup-popup.png.
TEST_F(PopupLevelupTest, TheLevelUpPopupLeavesAPicture) {
    // Level 45 fills both rows, so the picture shows the five-card layout.
    auto popup = openRevealed(45);
    ASSERT_TRUE(popup);
    harness.stepSeconds(1.5f); // the stars have gone
    ASSERT_EQ(popup->items().size(), 5u);
    EXPECT_FLOAT_EQ(popup->levelHeader()->scale(), HardwareDetection::platformType() == HardwareDetection::kPhone ? 0.8f : 1);
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-levelup-popup")));
}

} // namespace
