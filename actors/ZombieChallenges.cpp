/*
 * Connects a zombie to the challenge system: it raises the challenge scores on a catch and drives
 * the indicator icon the zombie carries. Every icon path works on the one _challengeIndicator
 * member, and an empty member means there is nothing left to show. A catch hands the indicator to
 * the HUD, giveChallengeIndicator hands it to the caller, and the remaining paths hide and drop
 * it.
 */
#include "actors/Zombie.h"

#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "hud/ChallengeIndicator.h"
#include "hud/FrontGraphicsHolder.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"

namespace {

constexpr float kIneffectiveIconSeconds = 0.1f;

// The certain-equipment challenge's sub type of the equipment that holds the zombie; -1 for the others.
int certainEquipmentSubType(int equipment) {
    switch (equipment) {
    case EquipmentIdNetGun:
        return ChallengeSubTypeNetGun;
    case EquipmentIdTranquilizer:
        return ChallengeSubTypeTranquilizer;
    case EquipmentIdTeslaGun:
        return ChallengeSubTypeTeslaGun;
    case EquipmentIdFreezerGun:
        return ChallengeSubTypeFreezerGun;
    case EquipmentIdTrap:
        return ChallengeSubTypeZombieTrap;
    case EquipmentIdTeslaTrap:
        return ChallengeSubTypeTeslaTrap;
    default:
        return -1;
    }
}

} // namespace

// One catch can raise two scores: a small zombie held by the net gun adds 1 to the small zombie
// challenge and 1 to the net gun's sub type. The small flag is tested first, so a zombie with both
// flags counts as small.
void Zombie::challengeCheckAfterCatch() {
    auto data = GameData::sharedData();
    if (_zombieInfo && _zombieInfo->isSmallZombie) {
        if (data->shouldAddChallengeIconForCatchingSmallZombies()) addPossibleChallengeAnimationToHud();
        data->increaseChallengeScoreBy(1, ChallengeTypeSmallZombies, ChallengeSubTypes(0));
    } else if (_zombieInfo && _zombieInfo->isBigZombie) {
        if (data->shouldAddChallengeIconForCatchingBigZombies()) addPossibleChallengeAnimationToHud();
        data->increaseChallengeScoreBy(1, ChallengeTypeBigZombies, ChallengeSubTypes(0));
    }
    const int equipment = catchingEquipment();
    // If the size branch already gave the indicator away, the call below returns at once, so a
    // catch shows one icon at most.
    if (data->shouldAddChallengeIconForCatchWithCertainEquipment() && _challengeEquipmentId == equipment) {
        addPossibleChallengeAnimationToHud();
    }
    const int subType = certainEquipmentSubType(equipment);
    if (subType >= 0) data->increaseChallengeScoreBy(1, ChallengeTypeCertainEquipment, ChallengeSubTypes(subType));
}

int Zombie::catchingEquipment() const {
    // A net or trap records what caught the zombie; the other catches hold it by their immobilising equipment.
    return caughtByEquipment != EquipmentIdNone ? caughtByEquipment : _immobilizingEquipment;
}

// Releases the member after the hand-over, so later icon calls on this zombie do nothing. Without
// a holder the indicator is dropped.
void Zombie::addPossibleChallengeAnimationToHud() {
    if (!_challengeIndicator) return;
    _challengeIndicator->setVisible(true);
    _challengeIndicator->animateIn();
    _challengeIndicator->activateIcon(false);
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addChallengeIndicatorForHud(_challengeIndicator);
    _challengeIndicator.reset();
}

std::shared_ptr<ChallengeIndicator> Zombie::giveChallengeIndicator() {
    auto indicator = std::move(_challengeIndicator);
    _challengeIndicator.reset();
    return indicator;
}

void Zombie::updateChallengeIconForEquipment() {
    if (!_showsEquipmentChallengeIcon || !_challengeIndicator) return;
    _challengeIndicator->setVisible(true);
    _challengeIndicator->showIcon();
    _challengeIndicator->animateIn();
    if (_challengeEquipmentId == GameState::sharedState()->selectedEquipment) {
        _challengeIndicator->activateIcon(false);
    } else {
        _challengeIndicator->deactivateIcon(false);
    }
}

// The flag is set before the multicatch test, so only the first call made while an indicator
// exists has any effect.
void Zombie::linkedEquipmentWasMadeIneffective(EquipmentIds) {
    if (_equipmentMadeIneffective || !_challengeIndicator) return;
    _equipmentMadeIneffective = true;
    if (GameData::sharedData()->shouldAddChallengeIconForMulticatch()) return;
    after("remove_challenge_indicator", kIneffectiveIconSeconds, [this](float) {
        // A catch within the delay may already have taken the indicator.
        if (!_challengeIndicator) return;
        _challengeIndicator->hideAndRemoveIcon();
        _challengeIndicator.reset();
    });
}

void Zombie::catchRegisteredtoShip() {
    if (!_challengeIndicator) return;
    _challengeIndicator->hideAndRemoveIcon();
    _challengeIndicator.reset();
}
