#pragma once

#include "app/GNBase.h"
#include "content/ZombieIds.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

// The collectable card of a zombie kind.
class ZombieInfoForCards : public GNBase<engine::Node> {
public:
    // Empty when the node cannot be initialised.
    static std::shared_ptr<ZombieInfoForCards> infoWithZombieId(ZombieIds id);
    // False only when the node's own initialisation fails.
    bool initWithZombieId(ZombieIds id);
    bool init() override;

    ~ZombieInfoForCards() override;

    ZombieIds zombieId = ZombieIdNone;
    std::string cardSpriteName;
    std::string titleSpriteName;
    std::string quote; // English in every language
    std::string worldName;
    std::string tasteText;
    std::string zombieName;
    int juiciness = 0; // 1 to 5
    engine::Color3B worldColor;
    std::string shareCode; // four letters naming the card in a shared link
};
