/*
 * Builds the squeezer figure from made-up machine data and checks the scale, position and colour
 * of its nodes. Parts are reached by child index, so the helpers hold only as long as the figure
 * is built in the same order. SetUp sets player level 10 and opens the shop first, because the
 * figure is made by that screen and a machine counts as locked against that level.
 */
#include "tests/frontend/ShopFixture.h"

#include "content/MachineInfo.h"
#include "kiosk/KioskZombieGraphics.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"

#include <cmath>

namespace {

class ShopFigureTest : public ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        GameData::sharedData()->setPlayerLevel(10);
        shop = openShop(ShopViewMain);
    }
    static std::shared_ptr<MachineInfo> machine(int unlockLevel, int c1, int c2, int c3) {
        auto info = std::make_shared<MachineInfo>();
        info->machineId = MachineIds(1);
        info->unlockLevel = unlockLevel;
        info->upgradeStep = 2;
        const int counts[3] = {c1, c2, c3};
        // Slot k asks for zombie kind 101 + k; a count of 0 leaves the slot empty, so (1, 0, 1)
        // means one each of 101 and 103.
        for (int k = 0; k < 3; ++k) {
            info->slotZombieIds[k] = ZombieIds(101 + k);
            info->neededZombies[k] = counts[k];
        }
        return info;
    }
    // The container's parts in build order: glow, bottom, pump holder, presser, pump bar, glass, top, stand.
    static engine::Node* part(const engine::Sprite& root, int index) {
        return root.children()[0]->children()[std::size_t(index)];
    }
    // The zombies are the pump holder's children. The cast is unchecked, so nothing else may be
    // hung on that part.
    static std::vector<KioskZombieGraphics*> zombies(const engine::Sprite& root) {
        std::vector<KioskZombieGraphics*> found;
        for (engine::Node* child : part(root, 2)->children())
            found.push_back(static_cast<KioskZombieGraphics*>(child));
        return found;
    }
    std::shared_ptr<ShopScreen> shop;
};

TEST_F(ShopFigureTest, BatchSizeStretchesTheMachineAndLockedOnesStandEmpty) {
    struct Case {
        const char* name;
        int unlockLevel, c1, c2, c3;
        float sx, sy, presserY, barScaleY;
        std::size_t zombies;
    };
    // The locked machine asks for four zombies but is drawn at the smallest size with none. Both
    // size pairs fit sy = 0.7 + 0.3 * sx, for example 0.7 + 0.3 * 0.65 = 0.895. The bar fits (128
    // - presserY) / 64: 9 / 64 = 0.140625 at 119 and 58 / 64 = 0.90625 at 70.
    const Case cases[] = {
        {"locked", 11, 2, 2, 0, 0.5f, 0.85f, 70, 0.90625f, 0},
        {"one zombie", 1, 1, 0, 0, 0.5f, 0.85f, 119, 0.140625f, 1},
        {"two and two", 1, 2, 2, 0, 0.65f, 0.895f, 119, 0.140625f, 4},
        {"first and third kinds", 1, 1, 0, 1, 0.5f, 0.85f, 119, 0.140625f, 2},
    };
    for (const Case& c : cases) {
        auto root = shop->createMachineImageWithMachineInfo(machine(c.unlockLevel, c.c1, c.c2, c.c3), nullptr);
        ASSERT_TRUE(root);
        const engine::Node* top = part(*root, 6);
        EXPECT_EQ(top->position(), engine::Vec2(0, 134)) << c.name;
        EXPECT_FLOAT_EQ(top->scaleX(), c.sx) << c.name;
        EXPECT_FLOAT_EQ(top->scaleY(), c.sy) << c.name;
        EXPECT_FLOAT_EQ(part(*root, 1)->scaleX(), c.sx) << c.name;
        EXPECT_EQ(part(*root, 3)->position(), engine::Vec2(0, c.presserY)) << c.name;
        EXPECT_FLOAT_EQ(part(*root, 4)->scaleY(), c.barScaleY) << c.name;
        EXPECT_FLOAT_EQ(part(*root, 5)->scaleY(), 128.0f / 148) << c.name;
        EXPECT_EQ(part(*root, 7)->position(), engine::Vec2(0, 145)) << c.name;
        EXPECT_EQ(zombies(*root).size(), c.zombies) << c.name;
        // The product stands on the machine, black while locked.
        const auto* product = static_cast<const engine::Sprite*>(root->children()[1]);
        EXPECT_EQ(product->position(), engine::Vec2(2, 88)) << c.name;
        EXPECT_EQ(product->colour() == engine::Color3B(0, 0, 0), c.unlockLevel > 10) << c.name;
        // The figure's glow turns with the page.
        EXPECT_EQ(shop->itemGlow().get(), part(*root, 0)) << c.name;
    }
}

TEST_F(ShopFigureTest, ZombiesStandCentredAlternatelyBehindAndInFront) {
    auto lone = shop->createMachineImageWithMachineInfo(machine(1, 1, 0, 0), nullptr);
    EXPECT_EQ(zombies(*lone)[0]->position(), engine::Vec2(0, 0));

    // The empty middle slot takes no room: the two stand 42 apart around 0, and with one or two
    // zombies there is no jitter.
    auto pair = shop->createMachineImageWithMachineInfo(machine(1, 1, 0, 1), nullptr);
    EXPECT_EQ(zombies(*pair)[0]->position(), engine::Vec2(-21, 0));
    EXPECT_EQ(zombies(*pair)[1]->position(), engine::Vec2(21, 0));

    auto four = shop->createMachineImageWithMachineInfo(machine(1, 2, 2, 0), nullptr);
    const auto figures = zombies(*four);
    ASSERT_EQ(figures.size(), 4u);
    // The expected centres are 19 * j - 29, since 28.5 rounds to 29: -29, -10, 9 and 28. Even
    // indices stand behind, odd ones in front.
    for (std::size_t j = 0; j < figures.size(); ++j) {
        const bool front = j % 2 == 1;
        // d = 23 - 4 = 19 apart around the centre, then a jitter of at most 3 and 1.
        const float x = 19.0f * float(j) - std::round(19.0f * 3 * 0.5f);
        EXPECT_LE(std::abs(figures[j]->position().x - x), 3) << j;
        EXPECT_LE(std::abs(figures[j]->position().y - (front ? -5.0f : 5.0f)), 1) << j;
        // The z values alternate along the list, so the children must still be in the order they
        // were added, not sorted by z.
        EXPECT_EQ(figures[j]->z(), front ? 1 : 0) << j;
        EXPECT_EQ(figures[j]->figureSprite()->colour(),
                  front ? engine::Color3B(255, 255, 255) : engine::Color3B(190, 190, 190))
            << j;
    }
}

} // namespace
