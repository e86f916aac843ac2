#include "worldmap/WorldMap.h"

bool WorldMap::init() {
    return Scene::init();
}
