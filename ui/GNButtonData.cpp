#include "ui/GNButtonData.h"

#include "app/ResetRegistry.h"

bool GNButtonData::_isAnyButtonAlreadyPressed = false;

namespace {
const ResetRegistry::AtLoad registerReset("GNButtonData", [] { GNButtonData::setIsAnyButtonAlreadyPressed(false); });
}
