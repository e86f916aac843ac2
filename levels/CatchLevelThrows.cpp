#include "levels/CatchLevel.h"

// Least forms of the zombies' thrown weapons (the bubble is built).

void CatchLevel::addThrownHammerWithWeaponSprite(const std::shared_ptr<engine::Sprite>&, const engine::Vec2&,
                                                 const engine::Vec2&, int) {}
void CatchLevel::addThrownSnowballWithWeaponSprite(const std::shared_ptr<engine::Sprite>&, const engine::Vec2&,
                                                   const engine::Vec2&, int) {}
void CatchLevel::addThrownSilverwareWithWeaponSprite(const std::shared_ptr<engine::Sprite>&, const engine::Vec2&,
                                                     const engine::Vec2&, int) {}
void CatchLevel::addThrownDynamiteWithWeaponSprite(const std::shared_ptr<engine::Sprite>&, const engine::Vec2&,
                                                   const engine::Vec2&, int) {}
void CatchLevel::addThrownJellyFish(const engine::Vec2&, const engine::Vec2&) {}
