#pragma once

// Kinds of button graphics (least form).
enum ButtonGraphicTypes : int {
    ButtonGraphicTypeNone = 0,
};
