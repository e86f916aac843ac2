#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {

class Sprite;

// A horizontal slider over a bar frame: touching or dragging sets the percentage (0-100) from the touch's
// position along the bar.
class Slider : public Widget {
public:
    static Slider* create(const std::string& barFrame, const std::string& thumbFrame);
    virtual bool initWithFrames(const std::string& barFrame, const std::string& thumbFrame);
    void setPercent(int percent);
    int percent() const { return _percent; }
    // Called when a touch changes the percentage.
    void onPercentChanged(std::function<void(Slider*, int)> fn) { _changed = std::move(fn); }
    std::string typeName() const override { return "Slider"; }

protected:
    void touchBegan(const Vec2& point) override { follow(point); }
    void touchMoved(const Vec2& point) override { follow(point); }

private:
    void follow(const Vec2& worldPoint);
    void placeThumb();

    int _percent = 0;
    Sprite* _thumb = nullptr;
    std::function<void(Slider*, int)> _changed;
};

// A check box: each click inside toggles it.
class CheckBox : public Widget {
public:
    static CheckBox* create(const std::string& offFrame, const std::string& onFrame);
    virtual bool initWithFrames(const std::string& offFrame, const std::string& onFrame);
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    void onSelected(std::function<void(CheckBox*, bool)> fn) { _selectedFn = std::move(fn); }
    std::string typeName() const override { return "CheckBox"; }

protected:
    void touchEnded(const Vec2& point, bool inside) override;

private:
    std::string _off, _on;
    bool _selected = false;
    Sprite* _image = nullptr;
    std::function<void(CheckBox*, bool)> _selectedFn;
};

} // namespace engine
