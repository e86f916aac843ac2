/*
 * Checks the capacity bar, which shows a recipe as stacked strips of zombie icons. A strip belongs
 * to one slot, and the colours of its icons tell how many zombies are in the machine, how many
 * wait in storage and how many are lacking. The tests create a bar from kinds and needs, change
 * its counts, and read back frames, heights and positions. Storage is shared game data, so it is
 * filled before the bar is made or refreshed.
 */
#include "content/ZombieInfoForGameplay.h"
#include "kiosk/ZombieMachineProgressBar.h"
#include "tests/kiosk/KioskFixture.h"

namespace {

class CapacityBarTest : public KioskTest {
protected:
    // Puts zombies into storage by the same call that returns them from a machine, so the bar
    // finds them where it looks.
    void store(int zombieId, int count) {
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(1));
        info->setZombieId(ZombieIds(zombieId));
        data()->returnZombiesToStorageWithZombieInfo(info, count);
    }
    static std::vector<std::string> iconFrames(const std::shared_ptr<engine::Sprite>& strip) {
        std::vector<std::string> frames;
        // The exact type name is compared because the cast also accepts classes derived from
        // Sprite, which are not icons. The frames come back in child order, which the tests take
        // as the order of the icons.
        for (engine::Node* child : strip->children())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->typeName() == "Sprite")
                frames.push_back(sprite->frameName());
        return frames;
    }
};

TEST_F(CapacityBarTest, OneSlotOfOneZombieIsOneLargeIcon) {
    auto bar = ZombieMachineProgressBar::createWithZombieId(ZombieIds(101), ZombieIdNone, ZombieIdNone, 1, 0, 0);
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->bar(1));
    EXPECT_FALSE(bar->bar(2));
    EXPECT_FLOAT_EQ(bar->barHeight(1), 56);
    EXPECT_FLOAT_EQ(bar->scale(), 0.75f);
    const auto icons = iconFrames(bar->bar(1));
    ASSERT_EQ(icons, std::vector<std::string>{"zombie_icon_1_on_machine_grey.png"});
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(CapacityBarTest, IconsAreColouredInGreenForStoredAndGreyForTheRest) {
    store(102, 1);
    auto bar = ZombieMachineProgressBar::createWithZombieId(ZombieIds(102), ZombieIdNone, ZombieIdNone, 3, 0, 0);
    // One zombie is in and one is stored, so of three icons the first is coloured, the second
    // green and the third grey.
    bar->_count1 = 1;
    bar->updateAppearance(ZombieIdNone);
    EXPECT_EQ(iconFrames(bar->bar(1)),
              (std::vector<std::string>{"zombie_icon_2_on_machine.png", "zombie_icon_2_on_machine_green.png",
                                        "zombie_icon_2_on_machine_grey.png"}));
    EXPECT_FLOAT_EQ(bar->barHeight(1), 46);
    EXPECT_FLOAT_EQ(bar->scale(), 1.0f);
    // The zombie just put in is still in storage when the bar is rebuilt for it.
    bar->updateAppearance(ZombieIds(102));
    // The one stored zombie is the one just put in, so 1 - 1 = 0 are left to offer and the green
    // icon turns grey.
    EXPECT_EQ(iconFrames(bar->bar(1))[1], "zombie_icon_2_on_machine_grey.png");
}

TEST_F(CapacityBarTest, StripsStackAndScaleByTheNumberOfSlots) {
    struct Case {
        int needs[3];
        int firstCount;
        float scale, height1;
    };
    const Case cases[] = {
        {{12, 1, 0}, 0, 0.75f, 82}, // two lines of 6
        {{3, 3, 3}, 0, 0.6f, 46},
        {{3, 3, 3}, 1, 0.7f, 46},
        {{2, 2, 0}, 1, 0.85f, 46},
    };
    for (const Case& c : cases) {
        // A slot that needs nothing is given no kind, so the two-slot cases have no third strip.
        auto bar = ZombieMachineProgressBar::createWithZombieId(ZombieIds(102), ZombieIds(103),
                                                                c.needs[2] ? ZombieIds(104) : ZombieIdNone,
                                                                c.needs[0], c.needs[1], c.needs[2]);
        bar->updateCurrentCount(c.firstCount, c.needs[0], 0, c.needs[1], 0, c.needs[2], ZombieIdNone);
        EXPECT_FLOAT_EQ(bar->scale(), c.scale) << c.needs[0];
        EXPECT_FLOAT_EQ(bar->barHeight(1), c.height1) << c.needs[0];
        const float h1 = bar->barHeight(1), h2 = bar->barHeight(2);
        // Strips overlap by 1. With heights of 46 the second is centred at 46 + 23 - 1 = 68 and
        // the third at 92 + 23 - 2 = 113.
        EXPECT_FLOAT_EQ(bar->bar(2)->position().y, h1 + h2 / 2 - 1);
        if (c.needs[2]) {
            EXPECT_FLOAT_EQ(bar->bar(3)->position().y, h1 + h2 + bar->barHeight(3) / 2 - 2);
        }
        // The total height leaves the overlaps in and applies the scale: three strips of 46 at 0.6
        // give 82.8.
        EXPECT_FLOAT_EQ(bar->currentHeight(), (h1 + h2 + bar->barHeight(3)) * c.scale);
    }
}

TEST_F(CapacityBarTest, TwelveIconsStandOnTwoCentredLines) {
    auto bar = ZombieMachineProgressBar::createWithZombieId(ZombieIds(102), ZombieIds(103), ZombieIdNone, 12, 1, 0);
    std::vector<engine::Vec2> points;
    for (engine::Node* child : bar->bar(1)->children())
        if (child->typeName() == "Sprite") points.push_back(child->position());
    ASSERT_EQ(points.size(), 12u);
    // Six icons fill a line from -90 to 90, and the seventh starts the second line, 36 below the
    // first.
    EXPECT_EQ(points[0], engine::Vec2(-90, 18));
    EXPECT_EQ(points[5], engine::Vec2(90, 18));
    EXPECT_EQ(points[6], engine::Vec2(-90, -18));
}

TEST_F(CapacityBarTest, ASlotWithoutKindCopiesSlotOnesIconsAndHasNoStrip) {
    auto bar = ZombieMachineProgressBar::createWithZombieId(ZombieIds(103), ZombieIdNone, ZombieIdNone, 2, 2, 0);
    // Slot two has a need of 2 but no kind, so no strip is made for it. A strip built by hand
    // still gets icons, those of slot one's zombie 103.
    EXPECT_FALSE(bar->bar(2));
    EXPECT_EQ(iconFrames(bar->createProgressbarWithCurrentCount(0, 1, 2, 1, false))[0],
              "zombie_icon_3_on_machine_grey.png");
}

} // namespace
