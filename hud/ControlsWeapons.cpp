// The controls' weapons: the primary harpoon and the secondary gun the change button toggles between, what the
// player reports of its gun and ammunition, the change buttons' looks and the harpoon values the shot reads.
#include "hud/Controls.h"

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "content/ItemsInfo.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "hud/ChallengeIndicator.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "ui/InventoryItem.h"

#include <algorithm>

namespace act = engine::act;

namespace {

// Marks an empty primary or secondary slot in the checks below.
constexpr int kNoWeapon = -2;
constexpr int kAmmoLabelBounceTag = 785;
constexpr uint8_t kDimmedShootOpacity = 102;

// Decides which slot addWeaponWithId fills and whether updateWeaponFeaturesWithId reads harpoon
// values. EquipmentIdDefaultHarpoon does not count here.
bool isPrimaryHarpoon(int id) {
    return id == EquipmentIdHarpoon1 || id == EquipmentIdHarpoon2 || id == EquipmentIdHarpoon3 ||
           id == EquipmentIdBossHarpoon;
}

// The shoot button's face for a weapon: harpoon, net, tranquilizer, freezer, tesla, bomb; -1 for none.
int shootImageIndex(int id) {
    switch (id) {
    case EquipmentIdNetGun: return 1;
    case EquipmentIdTranquilizer:
    case EquipmentIdBossTranquilizer: return 2;
    case EquipmentIdBombGun: return 5;
    case EquipmentIdTeslaGun: return 4;
    case EquipmentIdFreezerGun: return 3;
    // The range test relies on the order of the enum: any id from Harpoon1 to BossHarpoon without
    // a case above gets the harpoon face, so new ids placed between them would too.
    default: return id >= EquipmentIdHarpoon1 && id <= EquipmentIdBossHarpoon ? 0 : -1;
    }
}

// Index into _primaryWeaponIcons. Five ids share three icons, and -1 leaves all of them hidden.
int primaryIconIndex(int id) {
    switch (id) {
    case EquipmentIdHarpoon1: return 0;
    case EquipmentIdHarpoon2:
    case EquipmentIdDefaultHarpoon: return 1;
    case EquipmentIdHarpoon3:
    case EquipmentIdBossHarpoon: return 2;
    default: return -1;
    }
}

// The second secondary icon has no weapon.
int secondaryIconIndex(int id) {
    switch (id) {
    case EquipmentIdNetGun: return 0;
    case EquipmentIdTranquilizer:
    case EquipmentIdBossTranquilizer: return 2;
    case EquipmentIdFreezerGun: return 3;
    case EquipmentIdTeslaGun: return 4;
    default: return -1;
    }
}

void showIf(const std::shared_ptr<engine::Sprite>& sprite, bool visible) {
    if (sprite) sprite->setVisible(visible);
}

// Ends at scale 1 whatever the node's scale was before, and needs a node that is not null. The
// ammo label has its own bounce because it rests at another scale.
void bounce(engine::Node* node) {
    node->run(act::sequence({act::sineOut(act::scaleTo(0.1f, 1.2f)), act::sineInOut(act::scaleTo(0.15f, 1.0f))}));
}

} // namespace

// Only files the weapon; the selected index is not touched. A later weapon of the same kind
// replaces the slot's id, while the list keeps both.
void Controls::addWeaponWithId(EquipmentIds id) {
    if (isPrimaryHarpoon(id)) {
        _primaryWeaponId = id;
        updateWeaponFeaturesWithId(id);
    } else if (id != EquipmentIdNone) {
        _secondaryWeaponId = id;
    }
    // Must come before the two refreshes, which read the list through selectedWeapon: with index 0
    // and an empty list they would still see no weapon.
    _weaponIds.push_back(id);
    updateWeaponChangeButtons();
    updateChallengeIconForCurrentWeapon();
}

// Moves the index and publishes the choice, but the button's face and _currentWeaponId change only
// when weaponChanged is called. An id that is not in the list leaves the selection as it was.
void Controls::_selectWeapon(int id) {
    auto found = std::find(_weaponIds.begin(), _weaponIds.end(), id);
    if (found == _weaponIds.end()) {
        updateWeaponChangeButtons();
        return;
    }
    // Taken before the index moves, because selectedWeapon reads that index. weaponChanged later
    // deselects this weapon's slot.
    _previousWeaponId = selectedWeapon();
    _selectedWeaponIndex = static_cast<int>(found - _weaponIds.begin());
    updateChallengeIconForCurrentWeapon();
}

void Controls::updatePrimaryWeaponWithWeaponId(EquipmentIds id) {
    _primaryWeaponId = id;
    _selectWeapon(id);
}

void Controls::switchToWeaponWithId(EquipmentIds id) {
    _selectWeapon(id);
}

int Controls::selectedWeapon() const {
    // An index outside the list, including any index into an empty one, reads as no weapon.
    if (_selectedWeaponIndex < 0 || _selectedWeaponIndex >= static_cast<int>(_weaponIds.size())) return EquipmentIdNone;
    return _weaponIds[static_cast<std::size_t>(_selectedWeaponIndex)];
}

bool Controls::hasWeaponWithWeaponId(EquipmentIds id) const {
    return std::find(_weaponIds.begin(), _weaponIds.end(), id) != _weaponIds.end();
}

void Controls::switchToNextWeapon(bool animate) {
    if (_selectedWeaponIndex < 0 || _selectedWeaponIndex >= static_cast<int>(_weaponIds.size())) return;
    const int current = selectedWeapon();
    _previousWeaponId = current;
    // Toggles between the two slots and never onto a weapon without ammunition. If the selected
    // weapon is in neither slot, nothing is switched.
    if (current == _primaryWeaponId) {
        if (_secondaryWeaponId == kNoWeapon) return;
        if (ammoOf(EquipmentIds(_secondaryWeaponId)) > 0) {
            _selectWeapon(_secondaryWeaponId);
        } else if (animate && _ammoBadge) {
            // Tells the player that the secondary is empty. Ammunition updates pass false, so only
            // a switch asked for with animation bounces the badge.
            bounce(_ammoBadge.get());
        }
    } else if (current == _secondaryWeaponId && _primaryWeaponId != kNoWeapon) {
        if (ammoOf(EquipmentIds(_primaryWeaponId)) > 0) _selectWeapon(_primaryWeaponId);
    }
}

void Controls::weaponChanged(int id) {
    // Deselect first, then select: if both ids are the same, the slot still ends up selected.
    if (_previousWeaponId != EquipmentIdNone) {
        if (auto previous = inventoryItemWithId(_previousWeaponId)) previous->deselectItem();
    }
    if (auto slot = inventoryItemWithId(id)) slot->selectItem();
    _currentWeaponId = id;
    if (id == EquipmentIdNone) {
        // No weapon: the shoot button is dimmed and takes no press.
        for (const auto& image : _shootButtonImages)
            if (image) image->setOpacity(kDimmedShootOpacity);
        if (_ammoLabel) _ammoLabel->setOpacity(0);
        // update() reads this flag and takes up no new press while it is set.
        _everythingHidden = true;
        return;
    }
    if (_ammoLabel) _ammoLabel->setOpacity(255);
    _everythingHidden = false;
    for (const auto& image : _shootButtonImages) {
        if (!image) continue;
        image->setVisible(false);
        image->setOpacity(255);
    }
    // All faces were hidden above, so an index of -1 leaves the button without one.
    const int face = shootImageIndex(id);
    if (face >= 0) showIf(_shootButtonImages[std::size_t(face)], true);
}

void Controls::updateAmmo(int count, EquipmentIds id) {
    // The count is stored before switching, since switchToNextWeapon asks ammoOf whether the other
    // weapon can be used.
    if (auto slot = inventoryItemWithId(id)) slot->setCount(count);
    if (_currentWeaponId == EquipmentIdNone) switchToNextWeapon(false);
    updateWeaponChangeButtons();
}

void Controls::addAmmo(int amount, EquipmentIds id) {
    if (auto slot = inventoryItemWithId(id)) slot->setCount(slot->count() + amount);
    if (id == _secondaryWeaponId) bounceWeaponCountLabel();
    if (_currentWeaponId == EquipmentIdNone) switchToNextWeapon(false);
    updateWeaponChangeButtons();
}

int Controls::ammoOf(EquipmentIds id) const {
    auto slot = inventoryItemWithId(id);
    // A weapon without an inventory slot counts as empty, so the toggle will not pick it.
    return slot ? slot->count() : 0;
}

void Controls::bounceWeaponCountLabel() {
    if (!_ammoLabel) return;
    // Ammunition can arrive faster than the 0.16 s bounce lasts. Stopping the running one keeps
    // two from pulling at the scale, and the fixed end value brings the label back to its resting
    // size.
    _ammoLabel->stopActionsWithTag(kAmmoLabelBounceTag);
    _ammoLabel
        ->run(act::sequence({act::sineOut(act::scaleTo(0.08f, _ammoLabelScale * 1.3f)),
                             act::sineIn(act::scaleTo(0.08f, _ammoLabelScale))}))
        ->setTag(kAmmoLabelBounceTag);
}

void Controls::updateWeaponFeaturesWithId(EquipmentIds id) {
    if (!isPrimaryHarpoon(id)) return;
    auto record = GameData::sharedData()->equipmentDataWithId(id);
    // Without a saved record both levels count as 0. The results go into the shared
    // DebugVariables, so they overwrite the values of the harpoon set before.
    auto harpoon = ItemsInfo::harpoonInfoWithId(id, record ? record->generalLevel1 : 0, record ? record->generalLevel2 : 0);
    if (!harpoon) return;
    auto tuning = DebugVariables::sharedVariables();
    tuning->harpoonSpeedBase = harpoon->speedBase + harpoon->speedBaseBonus;
    tuning->harpoonSpeedPowerFactor = harpoon->speedPowerFactor + harpoon->speedPowerFactorBonus;
    tuning->harpoonPullFactor = harpoon->pullFactor + harpoon->pullBonus;
    tuning->harpoonReloadSeconds = harpoon->reloadSeconds;
    tuning->harpoonRopeSegments = harpoon->ropeSegments + harpoon->segmentBonus;
    tuning->harpoonValueBase = static_cast<float>(harpoon->valueBase);
    tuning->harpoonValuePowerFactor = static_cast<float>(harpoon->valuePowerFactor);
}

void Controls::updateWeaponChangeButtons() {
    // Rebuilds every look and the button's rect from the current state, so call it after any
    // change to slots, counts or selection.
    for (const auto& icon : _primaryWeaponIcons) showIf(icon, false);
    for (const auto& icon : _secondaryWeaponIcons) showIf(icon, false);
    if (int i = primaryIconIndex(_primaryWeaponId); i >= 0) showIf(_primaryWeaponIcons[std::size_t(i)], true);
    if (int i = secondaryIconIndex(_secondaryWeaponId); i >= 0) showIf(_secondaryWeaponIcons[std::size_t(i)], true);
    if (_secondaryWeaponId != kNoWeapon) {
        const int count = ammoOf(EquipmentIds(_secondaryWeaponId));
        if (_ammoLabel) _ammoLabel->setString(GNUtils::sprintf("%d", count));
        showIf(_ammoBackground, count >= 1);
        showIf(_ammoBackgroundEmpty, count < 1);
    }
    const int current = selectedWeapon();
    if (current != kNoWeapon) {
        // Keeps its last value when nothing is selected. _rebuildHeldFlags uses it to choose which
        // change button is held.
        _primaryWeaponSelected = current == _primaryWeaponId;
        if (!_primaryWeaponSelected) hidePossiblePowerTip();
    }

    // Counts loaded weapon slots in the inventory, not _weaponIds: two weapons with one of them
    // empty offer no change.
    const auto armed = std::count_if(_inventoryItems.begin(), _inventoryItems.end(), [](const auto& slot) {
        return slot->isWeapon() && slot->count() > 0;
    });
    const bool canChange = armed > 1;
    const float s = _hudScale;
    if (!canChange) {
        // Moves the touch area out of reach, so new touches get no change tag and a pending
        // release fails its rect test.
        _weaponChangeButtonRect = engine::Rect(-10000, -10000, 0, 0);
    } else if (_experimentalControls) {
        // Scales with the HUD: at a scale of 0.5 the area is 145 by 70.
        _weaponChangeButtonRect = engine::Rect(0, 0, 290 * s, 140 * s);
    } else {
        _weaponChangeButtonRect = engine::Rect(_jumpButtonRect.origin.x, _jumpButtonRect.maxY(),
                                               _jumpButtonRect.size.width, 170 * s);
    }
    // First set for both control schemes; the branch for the normal controls below hides the two
    // buttons again, so it has to come later.
    showIf(_primaryWeaponChangeButton, canChange);
    showIf(_secondaryWeaponChangeButton, canChange);
    showIf(_ammoBadge, canChange);
    if (canChange && _showWeaponChangeHint) showIf(_weaponChangeHint, true);

    if (_experimentalControls) {
        showIf(_primaryWeaponChangeImageAlt, _primaryWeaponSelected);
        showIf(_secondaryWeaponChangeImage, _primaryWeaponSelected);
        showIf(_primaryWeaponChangeImage, !_primaryWeaponSelected);
        showIf(_secondaryWeaponChangeImageAlt, !_primaryWeaponSelected);
        showIf(_genericWeaponChangeButton, false);
    } else {
        showIf(_primaryWeaponChangeButton, false);
        showIf(_secondaryWeaponChangeButton, false);
        showIf(_genericWeaponChangeButton, canChange);
        // With the normal controls a single button serves both weapons, so the secondary's count
        // shows only while that weapon is selected.
        showIf(_ammoBadge, canChange && current == _secondaryWeaponId);
    }
    // Last, so that it overrides every badge setting above.
    if (DebugVariables::sharedVariables()->hudHidden) showIf(_ammoBadge, false);
}

void Controls::updateChallengeIconForCurrentWeapon() {
    const int current = selectedWeapon();
    // Published before the early return, so the shared state follows the selection even when no
    // challenge needs an icon.
    GameState::sharedState()->selectedEquipment = current;
    if (_weaponChallengeIcon) _weaponChallengeIcon->setVisible(false);
    auto game = GameData::sharedData();
    if (!game->shouldAddChallengeIconForCatchWithCertainEquipment()) return;
    const int equipment = game->challengeActiveForEquipment();
    // The icon points the player to the secondary when a challenge asks for it and another weapon
    // is selected. A challenge for the primary shows none here.
    if (equipment != current && equipment == _secondaryWeaponId && _weaponChallengeIcon)
        _weaponChallengeIcon->setVisible(true);
}
