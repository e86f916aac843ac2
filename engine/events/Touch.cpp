/*
 * Stores view points only and converts them on each call, so design points follow the mapping in
 * force when asked.
 */
#include "engine/events/Touch.h"

#include "engine/director/Director.h"

namespace engine {

Touch::Touch(int id, const Vec2& viewPoint)
    : _id(id), _viewPoint(viewPoint), _previousViewPoint(viewPoint), _startViewPoint(viewPoint) {}

Vec2 Touch::point() const {
    return Director::shared().viewToDesign(_viewPoint);
}
Vec2 Touch::previousPoint() const {
    return Director::shared().viewToDesign(_previousViewPoint);
}
Vec2 Touch::startPoint() const {
    return Director::shared().viewToDesign(_startViewPoint);
}

void Touch::moveTo(const Vec2& viewPoint) {
    // Saved before the overwrite; in the other order both points would be equal.
    _previousViewPoint = _viewPoint;
    _viewPoint = viewPoint;
}

} // namespace engine
