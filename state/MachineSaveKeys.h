#pragma once

// The save keys of machines 1 to 38, in machine order (persisted names: never change them).
extern const char* const kMachineSaveKeys[38];
