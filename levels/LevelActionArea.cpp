/*
 * Creates the kinds of action area, each through one template that allocates, initialises and then
 * tags the area with the type by which the level dispatches hits.
 */
#include "levels/LevelActionArea.h"

#include "app/Allocators.h"
#include "levels/LevelItemBush.h"

namespace {
template <typename T> std::shared_ptr<T> createArea(ActionAreaTypes type) {
    auto area = gn_vantic_allocator<T>::alloc();
    if (!area->init()) return {};
    // Set after `init`, which resets the type to custom; the other way round the tag would be
    // lost.
    area->_areaType = type;
    return area;
}
} // namespace

std::shared_ptr<LevelActionArea> LevelActionArea::create() {
    return createArea<LevelActionArea>(ActionAreaTypeCustom);
}

bool LevelActionArea::init() {
    if (!GNBase<engine::Node>::init()) return false;
    // An empty rectangle until the level sets one; by default both players and other actors
    // trigger the area.
    _actionRectangle = engine::Rect();
    _removeOnHit = false;
    _playerTriggers = _othersTrigger = true;
    _areaId = -1;
    _areaType = ActionAreaTypeCustom;
    return true;
}

std::shared_ptr<ActionAreaBush> ActionAreaBush::create() {
    return createArea<ActionAreaBush>(ActionAreaTypeBush);
}

std::shared_ptr<ActionAreaCliff> ActionAreaCliff::create() {
    return createArea<ActionAreaCliff>(ActionAreaTypeCliff);
}

std::shared_ptr<ActionAreaWallBush> ActionAreaWallBush::create() {
    return createArea<ActionAreaWallBush>(ActionAreaTypeWallBush);
}

std::shared_ptr<ActionAreaRoofArea> ActionAreaRoofArea::create() {
    return createArea<ActionAreaRoofArea>(ActionAreaTypeRoof);
}
