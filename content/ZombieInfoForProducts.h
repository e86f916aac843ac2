#pragma once

#include "actors/ActorTemplates.h"
#include "app/GNBase.h"
#include "content/ZombieIds.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

// Kiosk- and map-side record of a zombie kind.
class ZombieInfoForProducts : public GNBase<engine::Node> {
public:
    // Empty when the node's own initialisation fails.
    static std::shared_ptr<ZombieInfoForProducts> infoWithZombieId(ZombieIds id);
    void initWithZombieId(ZombieIds id);
    // Player level from which the kind is available; 0 for ids outside 102..136.
    static int levelWhenZombieUnlocksWithZombieId(ZombieIds id);
    static std::string zombieNameWithId(ZombieIds id);

    ~ZombieInfoForProducts() override;

    ZombieIds zombieId = ZombieIdNone;
    ActorTemplates actorTemplate = ActorTemplateNone; // body used when a zombie of this kind is built for a hunt
    int spareNumber = 0;
    int fixedNumber = 0;
    // Stock thresholds: with s held, the count modifier is 5 at 0, 0 below lower, 3 below upper, else 4.
    int lowerStockThreshold = 0;
    int upperStockThreshold = 0;
    std::string headFrame;
    std::string greyHeadFrame;
    std::string machineIconFrame;
    std::string greyMachineIconFrame;
    std::string greenMachineIconFrame;
    int world = 0; // WorldThemes
    bool boss = false;
};
