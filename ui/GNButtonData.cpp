#include "ui/GNButtonData.h"

bool GNButtonData::_isAnyButtonAlreadyPressed = false;
