#pragma once

#include "app/GNBase.h"
#include "content/ZombieIds.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// What an idle machine's recipe still asks for: one strip of icons per slot, one icon per zombie the slot needs,
// in colour for the zombies put in, green for the missing ones the kiosk's storage can supply, grey for the rest.
// The strips stack upwards from the node's origin, slot one lowest.
class ZombieMachineProgressBar : public GNBase<engine::Sprite> {
public:
    // Kinds of 0 mark slots the machine does not have. Empty when the node cannot be made.
    static std::shared_ptr<ZombieMachineProgressBar> createWithZombieId(ZombieIds kind1, ZombieIds kind2,
                                                                        ZombieIds kind3, int need1, int need2,
                                                                        int need3);
    bool initWithZombieId(ZombieIds kind1, ZombieIds kind2, ZombieIds kind3, int need1, int need2, int need3);

    // Rebuilds the strips. changed: the kind just put into the machine, still counted in storage; 0 for none.
    void updateAppearance(ZombieIds changed);
    void updateCurrentCount(int count1, int need1, int count2, int need2, int count3, int need3, ZombieIds changed);
    // One slot's strip (slot 1 to 3, style 1 to 3 by how many slots the machine has).
    std::shared_ptr<engine::Sprite> createProgressbarWithCurrentCount(int count, int need, int slot, int style,
                                                                      bool changed);
    // Height of the stacked strips in the parent's space.
    float currentHeight() const;

    std::string typeName() const override { return "ZombieMachineProgressBar"; }

    const std::shared_ptr<engine::Sprite>& bar(int slot) const;
    float barHeight(int slot) const;

    // Written by the machine before it calls updateAppearance.
    int _count1 = 0, _count2 = 0, _count3 = 0;
    int _need1 = 0, _need2 = 0, _need3 = 0;

protected:
    ZombieMachineProgressBar() = default;

private:
    // Slot 1 to 3; a higher number means slot three, a lower one slot one.
    std::shared_ptr<engine::Sprite>& barOfSlot(int slot);
    float& heightOfSlot(int slot);

    std::shared_ptr<engine::Sprite> _bar1, _bar2, _bar3;
    std::string _icon1, _iconGrey1, _iconGreen1;
    std::string _icon2, _iconGrey2, _iconGreen2;
    std::string _icon3, _iconGrey3, _iconGreen3;
    float _barHeight1 = 0, _barHeight2 = 0, _barHeight3 = 0;
    ZombieIds _zombieId1 = ZombieIdNone, _zombieId2 = ZombieIdNone, _zombieId3 = ZombieIdNone;
};
