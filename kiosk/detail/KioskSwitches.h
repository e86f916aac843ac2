#pragma once

#include "app/DebugVariables.h"

namespace kiosk_detail {

// The kiosk layout: 1 shipped (one button under each machine), 2 the lower variant, 0 a separate upgrade button.
inline int kioskLayout() {
    return DebugVariables::sharedVariables()->kioskLayout;
}

// The clean view: machines without buttons, plates and bubbles, for showing the kiosk off. Off when shipped.
inline bool cleanView() {
    return DebugVariables::sharedVariables()->kioskDebugOption;
}

} // namespace kiosk_detail
