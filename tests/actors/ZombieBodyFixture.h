#pragma once

// Zombies of any template, special features and armour, built the way the hunt builds them, in the actor tests'
// world.

#include "ActorFixture.h"

#include "actors/Zombie.h"
#include "actors/ZombieHead.h"
#include "content/ZombieInfoForGameplay.h"

#include <algorithm>
#include <vector>

class ZombieBodyTest : public ActorTest {
protected:
    struct Spec {
        int bodyTemplate = 12;
        int special = 0;
        int armor = 0;
        int secondSpecial = 0;
    };

    std::shared_ptr<Zombie> zombie(Spec spec, const engine::Vec2& position = engine::Vec2(400, 300)) {
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(
            ActorTemplates(spec.bodyTemplate), ZombieSpecialFeatures(spec.special),
            ZombieSecondSpecialFeatures(spec.secondSpecial), ArmorTypes(spec.armor));
        // Every template may take the features and armour under test.
        info->canHaveArmor = true;
        auto made = Zombie::createWithWorld(&world, position, info);
        EXPECT_TRUE(made) << spec.bodyTemplate;
        if (made) layer->addChild(made.get());
        return made;
    }
    std::shared_ptr<Zombie> zombie(int bodyTemplate) { return zombie(Spec{bodyTemplate}); }

    static std::string frameOf(const std::shared_ptr<engine::Sprite>& sprite) {
        return sprite ? sprite->frameName() : std::string();
    }
    // The children of the node among the candidates, in drawing order (z, then order of addition).
    static std::vector<engine::Node*> drawn(const engine::Node& node, std::vector<engine::Node*> candidates) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : node.children())
            if (std::find(candidates.begin(), candidates.end(), child) != candidates.end()) found.push_back(child);
        std::stable_sort(found.begin(), found.end(), [](engine::Node* a, engine::Node* b) { return a->z() < b->z(); });
        return found;
    }
};
