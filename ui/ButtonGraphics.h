#pragma once

#include "ui/ButtonGraphicTypes.h"

// The graphics of one button (least form).
class ButtonGraphics {
public:
    ButtonGraphicTypes type = ButtonGraphicTypeNone;
};
