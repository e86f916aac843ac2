#include "levels/CatchLevel.h"

#include "weapons/Trap.h"

// Least forms of equipment use and traps.

void CatchLevel::actorUsedEquipment(const std::shared_ptr<Actor>& actor, EquipmentIds id) {
    actorUsedEquipment(actor, id, -1, -1);
}
void CatchLevel::actorUsedEquipment(const std::shared_ptr<Actor>&, EquipmentIds, float, float) {}
void CatchLevel::spawnEquipmentToGameWidthId(EquipmentIds, const engine::Vec2&, bool, float, float) {}
void CatchLevel::trapTriggered(Trap*) {}
bool CatchLevel::breakTrap(Trap*) { return false; }
void CatchLevel::removeTrap(const std::shared_ptr<Trap>& trap) {
    if (trap) trap->removeTrapBody();
}
bool CatchLevel::canTrapMoveToTarget(const std::shared_ptr<Trap>&, const engine::Vec2&) { return false; }
