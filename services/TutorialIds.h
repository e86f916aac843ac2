#pragma once

// The tutorials that report to analytics.
enum TutorialIds : int {
    TutorialIdIntro = 0,
    TutorialIdHarpoon = 1,
    TutorialIdBaits = 2,
    TutorialIdZombieUsage = 3,
    TutorialIdEquipmentShop = 4,
    TutorialIdWorldMap = 5,
    TutorialIdUpgradeMachine = 6,
    TutorialIdDroidTransfer = 7,
};
