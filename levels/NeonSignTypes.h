#pragma once

// What a city neon sign says. Other values show the dragon.
enum NeonSignTypes : int {
    NeonSignFood = 0,
    // Three windows wide; blinks steadily and never rattles.
    NeonSignDragon = 1,
    NeonSignOpen = 2,
};
