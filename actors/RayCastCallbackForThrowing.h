#pragma once

#include "actors/RayCastCallbackForZombieVision.h"

// The segments of the throw arc: what blocks a zombie's sight (level ground, breakable spawn objects, obstacles)
// stops a throw too, and the throw reads the normal where it hit.
class RayCastCallbackForThrowing : public RayCastCallbackForZombieVision {};
