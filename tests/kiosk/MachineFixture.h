#pragma once

#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "content/MachineInfo.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/labels/Label.h"
#include "kiosk/KioskZombieGraphics.h"
#include "kiosk/ZombieMachine.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "tests/kiosk/KioskFixture.h"

#include <memory>
#include <string>
#include <vector>

// Machines as the kiosk scene makes them: four nodes of the scene's layer handed in, the machine added to the
// running scene, and a "PRODUCT_READY" listener per machine that counts the product as the scene does. Frames
// advance the trusted clock with them (1/60 s each).
class MachineTest : public KioskTest {
protected:
    struct Made {
        std::shared_ptr<ZombieMachine> machine;
        std::shared_ptr<engine::Label> amountLabel, priceLabel;
        std::shared_ptr<engine::Sprite> currencyIcon;
        std::shared_ptr<TextContainer> timerText;
        EventListenerHandle listener;
        std::vector<double> readyTimes; // trusted time of each "PRODUCT_READY"
        bool answers = true;            // the listener raises the products made, as the kiosk's does
    };

    std::shared_ptr<Made> make(MachineIds id, int row = 0, int column = 0) {
        auto made = std::make_shared<Made>();
        made->amountLabel = GNUtils::createTTFLabel("0", "Arial", 20);
        made->priceLabel = GNUtils::createTTFLabel("0", "Arial", 20);
        made->currencyIcon = GNUtils::createSprite("empty_kiosk.png");
        made->timerText = TextContainer::create("", TextStyles(1), 0.3f, false);
        for (engine::Node* node : {static_cast<engine::Node*>(made->amountLabel.get()),
                                   static_cast<engine::Node*>(made->priceLabel.get()),
                                   static_cast<engine::Node*>(made->currencyIcon.get()),
                                   static_cast<engine::Node*>(made->timerText.get())})
            scene->addChild(node);
        made->machine = ZombieMachine::createWithMachineId(id, made->amountLabel, made->priceLabel,
                                                           made->currencyIcon, made->timerText);
        if (!made->machine) return made;
        made->machine->_rowIndex = row;
        made->machine->_column = column;
        scene->addChild(made->machine.get());
        Made* raw = made.get();
        made->listener = GNUtils::addCustomEventListenerCallWithVoid(
            GNUtils::sprintf("PRODUCT_READY%d", int(id)), [this, raw] {
                raw->readyTimes.push_back(now);
                if (raw->answers) raw->machine->increaseProductReadyCount(1);
            });
        made->machine->updateSnapRatio(float(row));
        return made;
    }

    // Frames with the clock moving along.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            advanceClock(1.0 / 60);
            harness.step();
        }
    }
    void runSeconds(double seconds) { run(int(seconds * 60 + 0.5)); }

    static std::shared_ptr<ZombieInfoForGameplay> zombie(int id) {
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(1));
        info->setZombieId(ZombieIds(id));
        return info;
    }
    void store(int zombieId, int count) { data()->returnZombiesToStorageWithZombieInfo(zombie(zombieId), count); }
    int stored(int zombieId) {
        int count = 0;
        for (const auto& entry : data()->getKioskInfo()->storedZombies)
            if (entry->zombieId == zombieId) count += entry->zombieCount;
        return count;
    }
    // Feeds the machine's whole recipe, slot by slot.
    static void fill(ZombieMachine& machine) {
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; i < machine.machineInfo()->neededZombies[slot]; ++i)
                machine.addZombieWithId(ZombieIds(machine.machineData()->slotZombieIds[slot]));
    }
    // The first machine of the table whose recipe has exactly this many slots.
    static MachineIds machineWithSlots(int slots) {
        for (int id = MachineIdFirst; id <= MachineIdLast; ++id) {
            auto info = MachineInfo::infoWithMachineId(MachineIds(id));
            int used = 0;
            for (int need : info->neededZombies)
                if (need > 0) ++used;
            if (used == slots) return MachineIds(id);
        }
        return MachineIdNone;
    }
    void buy(MachineIds id) { data()->buyMachine(data()->machineDataWithIdNumber(id)); }

    // The member is drawn: it and every node above it within the machine are visible.
    static bool shown(const ZombieMachine& machine, const char* member) {
        engine::Node* node = machine.node(member);
        if (!node) return false;
        for (; node && node != &machine; node = node->parent())
            if (!node->isVisible()) return false;
        return true;
    }
};
