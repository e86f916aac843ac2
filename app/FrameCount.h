#pragma once

// Counts of frames that grow by FPSRatio each frame.
//
// At 60 frames a second the frame time never drops below 0.016667 s, so FPSRatio is 1.00002 and a count is a
// hair above N after N frames. "More than N frames" must still mean the frame after the Nth there, so the
// comparison leaves this allowance; at lower rates the count moves by whole frames' worth and it changes nothing.
constexpr float kFrameCountAllowance = 0.05f; // frames

inline bool frameCountExceeds(float count, float frames) {
    return count > frames + kFrameCountAllowance;
}
