#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Label;
class Widget;
} // namespace engine

// One control of the tuning overlay. Its id is at once the name shown, its key in the values map and the key that
// selects the tuning field it writes.
class DebugItem {
public:
    enum Kinds : int32_t { kPlainValue = 0, kSlider = 1, kCheckBox = 2 };

    static std::shared_ptr<DebugItem> createWithId(const std::string& id);
    bool init();
    bool initWithId(const std::string& id);

    // Slider percent 0..100 of a value, and the value at a percent (both clamped to the range).
    float normalizedValue(float value) const;
    float realValue(float percent) const;

    std::shared_ptr<engine::Label> _valueLabel;
    std::shared_ptr<engine::Widget> _control;
    std::string _id;
    // Float for sliders, bool for check boxes: what cancel restores.
    engine::Value _defaultValue;
    int32_t _decimals = 2;
    int32_t _kind = kPlainValue;
    float _maximum = 0;
    float _minimum = 0;
};
