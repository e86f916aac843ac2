#pragma once

// Why an actor is stunned. `Actor` ignores the reason; the player reads it.
enum StunReasons : int {
    StunReasonLevelHazard = 0,
    // An explosion or a heavy hit.
    StunReasonExplosion = 1,
    // A zombie's melee hit.
    StunReasonMelee = 2,
};
