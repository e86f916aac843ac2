// Pictures of the pause screen and of a normal, a boss and a rank-up level end, for a person to look at:
// build/pictures/gameplay-popup-*.png.
#include "tests/hud/GameplayPopupFixture.h"

#include "engine/debugdraw/DebugPicture.h"
#include "engine/nodes/LayerColor.h"
#include "tests/support/TextsFromTheActivity.h"
#include "tests/support/Pictures.h"

using namespace popup_test;

namespace {

// Texts come from the desktop activity, so that titles and captions show.
class GameplayPopupPicture : public testing_support::TextsFromTheActivity {
protected:
    static engine::HarnessConfig withInterfaceArt() {
        engine::HarnessConfig config;
        config.assetRoot = std::string(GAME_TEST_SOURCE_DIR) + "/tests/ui/fixtures";
        return config;
    }
    void SetUp() override {
        // The buttons' faces.
        for (const char* atlas : {"ui_buttons.plist", "ui_popups.plist", "ui_bars.plist"})
            ASSERT_TRUE(engine::FrameCache::shared().loadAtlas(atlas)) << atlas;
        // The hunt under the popup, dimmed as the scene dims it.
        auto hunt = engine::LayerColor::create(engine::Color4B(40, 90, 60, 255));
        world.scene->addChild(hunt, -2);
        auto dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 76));
        world.scene->addChild(dim, 0);
        PopupWorld::stored(4);
        harness.step();
    }
    // The picture of the scene now; every point must show something drawn.
    void picture(const std::string& name, const std::vector<const engine::Node*>& shown) {
        ASSERT_TRUE(engine::writePicture(picturePath(name), world.scene)) << name;
        const engine::Image image = engine::renderPicture(world.scene);
        ASSERT_FALSE(image.empty());
        const float toPixels = static_cast<float>(image.width()) / HardwareDetection::realWinSize().width;
        for (const engine::Node* node : shown) {
            const engine::Vec2 at = onWindow(node);
            EXPECT_TRUE(litNear(image, static_cast<int>(at.x * toPixels), static_cast<int>(at.y * toPixels)))
                << name << ": " << node->typeName() << " at " << at.x << ", " << at.y;
        }
    }

    engine::Harness harness{withInterfaceArt()};
    PopupWorld world;
};

} // namespace

TEST_F(GameplayPopupPicture, ThePauseScreen) {
    auto popup = world.pause();
    harness.stepSeconds(0.6f);
    picture("gameplay-popup-pause", {popup->_titleText.get(), popup->_firstButton.get(), popup->_secondButton.get()});
    EXPECT_EQ(popup->_centerNode->childCount(), 4u); // the band's node, the title and the two buttons
}

TEST_F(GameplayPopupPicture, ANormalLevelEnd) {
    GameData::sharedData()->getGeneralInfo()->premiumCurrencyFromZombies = 3;
    GameData::sharedData()->updateCurrentZombieCountForPremiumCurrency(2);
    PopupWorld::hunt({kYellowZombie, kYellowZombie, kLateZombie, kYellowZombie, kYellowZombie});
    auto popup = world.end(kSwampLevel);
    harness.stepSeconds(7);
    // The locked zombie stays in the row; the others went into the kiosk button.
    picture("gameplay-popup-end", {popup->_titlePart1.get(), popup->_titlePart2.get(), popup->_plutoniumBar.get(),
                                   popup->_zombieSprites[2].get(), popup->_zombieCountBadge.get(),
                                   popup->_firstButton.get(), popup->_secondButton.get()});
    int shownZombies = 0;
    for (const auto& zombie : popup->_zombieSprites) shownZombies += zombie->isVisible();
    EXPECT_EQ(shownZombies, 1);
    EXPECT_EQ(popup->_zombieCountLabel->text(), "4");
}

TEST_F(GameplayPopupPicture, ABossLevelEnd) {
    PopupWorld::hunt({kYellowZombie});
    auto popup = world.end(kSwampBossLevel);
    harness.stepSeconds(2);
    picture("gameplay-popup-boss", {popup->_titlePart1.get(), popup->_titlePart3.get(), popup->_secondButton.get(),
                                    popup->_zombieShadows.front().get()});
    EXPECT_FALSE(popup->_firstButton->isVisible());
    EXPECT_FALSE(popup->_plutoniumBar);
}

TEST_F(GameplayPopupPicture, ARankUpLevelEnd) {
    GameData::sharedData()->addCurrentRankScore(69 - GameData::sharedData()->currentRankScore());
    PopupWorld::hunt({kYellowZombie, kYellowZombie});
    auto popup = world.end(kSwampLevel, GameplayPopupTypeLevelEndRankUp);
    harness.stepSeconds(4.2f);
    picture("gameplay-popup-rank-up", {popup->_rankUpTitle.get(), popup->_currentRankBadge.get(),
                                       popup->_rankRewardNode.get(), popup->_rankAccessoryNode.get(),
                                       popup->_claimRewardButton.get(), popup->_videoRewardButton.get()});
    EXPECT_EQ(popup->_previousRankBadge->opacity(), 0);
    EXPECT_FALSE(popup->_titlePart1->isVisible() && popup->_titlePart1->position().x == 0);
}
