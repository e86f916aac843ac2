#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One finger, the same object for the whole life of the touch. View points are in frame pixels with y down;
// points are in design coordinates with y up (Director::viewToDesign of the view point).
class Touch : public Ref {
public:
    Touch(int id, const Vec2& viewPoint);
    int id() const { return _id; }
    Vec2 viewPoint() const { return _viewPoint; }
    Vec2 previousViewPoint() const { return _previousViewPoint; }
    Vec2 startViewPoint() const { return _startViewPoint; }
    Vec2 point() const;
    Vec2 previousPoint() const;
    Vec2 startPoint() const;
    void moveTo(const Vec2& viewPoint);

private:
    int _id;
    Vec2 _viewPoint, _previousViewPoint, _startViewPoint;
};

// Only the back key is used; the number is the platform's.
enum class KeyCode { None = 0, Back = 6 };

} // namespace engine
