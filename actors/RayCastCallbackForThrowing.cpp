/*
 * Runs the zombie sight test on a fixture and, when that test keeps it, stores the hit's normal as
 * well.
 */
#include "actors/RayCastCallbackForThrowing.h"

float RayCastCallbackForThrowing::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                                float fraction) {
    const float answer = RayCastCallbackForZombieVision::ReportFixture(fixture, point, normal, fraction);
    if (_fixture == fixture && _fraction == fraction) _normal = normal;
    return answer;
}
