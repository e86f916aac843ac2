// Armour hits on a built zombie: its damaged looks follow the points left, and the last point breaks it.

#include "ZombieBodyFixture.h"

#include "weapons/Bullet.h"

namespace {

using Looks = std::vector<bool>;

} // namespace

TEST_F(ZombieBodyTest, ArmourShowsItsDamagedLooksAndBreaksWithItsLastPoint) {
    struct Case {
        int armor;
        int points;
        Looks afterFirst, atHalf; // front, first damaged look, second damaged look (when the type has one)
    };
    // Type 5 with 8 points goes 8 - 1 = 7, which already shows the first damaged look, then 7 - 3
    // = 4 for the second. Type 1 with 4 points goes to 3, still whole, then to 2.
    const Case cases[] = {
        {1, 4, {true, false}, {false, true}},
        {5, 8, {false, true, false}, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armor);
        auto z = zombie(Spec{12, 0, c.armor});
        z->_maxArmorHitPoints = z->_armorHitPoints = c.points;
        z->_wearsArmor = true;
        auto looks = [&z] {
            Looks shown{z->_armorSprite3->isVisible(), z->_armorSprite1->isVisible()};
            // Types without a second damaged look yield two entries, and the expected list must
            // have the same length to compare equal.
            if (z->_armorSprite2) shown.push_back(z->_armorSprite2->isVisible());
            return shown;
        };
        auto hit = [&](float damage) {
            auto bullet =
                Bullet::createWithWorld(&world, EquipmentIdHarpoon1, 0, engine::Vec2(-40, 320), 0, nullptr, false, 0);
            // Overwriting the damage makes the hit take exactly the chosen points, whatever the
            // harpoon's own damage is.
            bullet->_damageLeft = damage;
            z->wasHitOnArmorWithBullet(bullet);
        };
        hit(1);
        EXPECT_EQ(looks(), c.afterFirst);
        hit(float(c.points / 2 - 1));
        EXPECT_EQ(z->_armorHitPoints, c.points / 2);
        EXPECT_EQ(looks(), c.atHalf);
        EXPECT_TRUE(z->_armorSprite4->isVisible());
        // This is more damage than the half that is left: the points must stop at 0 rather than go
        // negative.
        hit(float(c.points));
        EXPECT_EQ(z->_armorHitPoints, 0);
        EXPECT_FALSE(z->_wearsArmor);
        for (const auto& piece : {z->_armorSprite1, z->_armorSprite3, z->_armorSprite4})
            EXPECT_FALSE(piece->isVisible());
    }
}
