/*
 * Builds the tuning overlay and carries the state of its controls into the shared tuning
 * variables. Each slider or check box is paired with a DebugItem in `_items`, and the slider
 * callback finds its item by comparing control pointers. Saving first gathers the items into a map
 * keyed by id; two tables and one separate id then decide which field an entry writes. Accept
 * saves and makes the values the new defaults, while Cancel only puts the controls back, since
 * moving a control writes no field. Layout depends on call order: labels attach to whichever
 * control was added last.
 */
#include "debug/DebugScreen.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/ResetRegistry.h"
#include "engine/director/Director.h"
#include "engine/labels/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace {

constexpr const char* kButtonImage = "weapon_changing_button.png";
constexpr const char* kSliderBar = "golden_progress_bar_bg.png";
constexpr const char* kSliderThumb = "ammo_count_bg.png";
constexpr const char* kCheckBoxOff = "check_box_unchecked.png";
constexpr const char* kCheckBoxOn = "check_box_checked.png";
constexpr const char* kFont = "double_font.fnt";
constexpr uint8_t kBackgroundOpacity = 102;
// A last control below this y starts a new column, this much further right.
constexpr float kColumnBottom = 180;
constexpr float kColumnWidth = 440;
constexpr float kLabelScale = 0.3f;

// A function-local static is built on first use, so the holder works even when it is reached while
// other globals are still being constructed.
std::shared_ptr<DebugScreen>& sharedHolder() {
    static std::shared_ptr<DebugScreen> screen;
    return screen;
}

// The callback drops only the holder's reference; any other shared owner keeps the overlay alive.
const ResetRegistry::AtLoad kReset("DebugScreen", [] { sharedHolder().reset(); });

// The tuning fields the overlay's ids select, in the order they are written.
struct FloatField {
    // Has to match the id of the control exactly, since it is looked up in the values map. A new
    // tunable needs a row here and a control with the same id.
    const char* id;
    float DebugVariablesValues::*field;
};
// A row whose id has no control on the overlay finds no entry in the map, and its field keeps its
// value.
const FloatField kFloatFields[] = {
    {"DEBUG_VALUE_POSITION_X_1", &DebugVariablesValues::debugPositionX1},
    {"DEBUG_VALUE_POSITION_Y_1", &DebugVariablesValues::debugPositionY1},
    {"DEBUG_VALUE_POSITION_X_2", &DebugVariablesValues::debugPositionX2},
    {"DEBUG_VALUE_POSITION_Y_2", &DebugVariablesValues::debugPositionY2},
    {"DEBUG_VALUE_RATIO_1", &DebugVariablesValues::debugRatio1},
    {"DEBUG_VALUE_RATIO_2", &DebugVariablesValues::debugRatio2},
    {"DEBUG_VALUE_RATIO_3", &DebugVariablesValues::debugRatio3},
    {"DEBUG_VALUE_RATIO_4", &DebugVariablesValues::debugRatio4},
    {"DEBUG_VALUE_RATIO_5", &DebugVariablesValues::debugRatio5},
    {"DEBUG_VALUE_RATIO_6", &DebugVariablesValues::debugRatio6},
    {"DEBUG_VALUE_RATIO_7", &DebugVariablesValues::debugRatio7},
    {"DEBUG_VALUE_RATIO_8", &DebugVariablesValues::debugRatio8},
    {"DEBUG_VALUE_RATIO_9", &DebugVariablesValues::debugRatio9},
    {"DEBUG_VALUE_RATIO_10", &DebugVariablesValues::debugRatio10},
};
struct BoolField {
    const char* id;
    bool DebugVariablesValues::*field;
};
const BoolField kBoolFields[] = {
    {"SPAWN MORE ZOMBIES", &DebugVariablesValues::debugSpawnMoreZombies},
    {"ZOMBIES_STAY_IN_PLACE", &DebugVariablesValues::debugZombiesStayInPlace},
    {"ZOMBIES IGNORE PLAYER", &DebugVariablesValues::debugZombiesIgnorePlayer},
    {"MEDIAN DELTA FPS", &DebugVariablesValues::useMedianFrameTime},
    {"LAST DELTA FPS", &DebugVariablesValues::useRawFrameTime},
    {"LOW FPS MODE", &DebugVariablesValues::lowFrameRate},
};
constexpr const char* kSpawnedZombieTypeId = "DEBUG_VALUE_SPAWNED_ZOMBIE_TYPE";
constexpr const char* kLowFrameRateId = "LOW FPS MODE";

// Half away from zero to the given decimals, as the values map stores them.
float rounded(float value, int decimals) {
    // Without decimals the scaling is skipped. With two, 0.4567 becomes 45.67, then 46, then 0.46.
    if (decimals <= 0) return std::round(value);
    for (int i = 0; i < decimals; ++i) value *= 10;
    value = std::round(value);
    for (int i = 0; i < decimals; ++i) value *= 0.1f;
    return value;
}

// The cast is unchecked, so the item's `_kind` must already be known to be kSlider and its
// `_control` must be set.
engine::Slider& sliderOf(const DebugItem& item) { return static_cast<engine::Slider&>(*item._control); }
engine::CheckBox& checkBoxOf(const DebugItem& item) { return static_cast<engine::CheckBox&>(*item._control); }

} // namespace

std::shared_ptr<DebugScreen> DebugScreen::create() {
    auto screen = gn_vantic_allocator<DebugScreen>::alloc();
    if (!screen->init()) return {};
    return screen;
}

std::shared_ptr<DebugScreen> DebugScreen::sharedScreen() { return sharedHolder(); }

DebugScreen::~DebugScreen() = default;

bool DebugScreen::init() {
    if (!GNBase<engine::Node>::init()) return false;
    // shared_from_this needs a shared pointer that already owns the object, so init cannot run
    // from a constructor. A failed base init returns before this line and leaves the earlier
    // shared overlay in place.
    sharedHolder() = shared_from_this();
    const engine::Size window = HardwareDetection::realWinSize();
    setVisible(false);

    _background = gn_vantic_allocator<engine::LayerColor>::wrap(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255)));
    addChild(_background);
    _background->setOpacity(kBackgroundOpacity);
    _items.clear();

    _acceptButton = addButton("Accept", engine::Vec2(window.width * 0.5f + 140, 60));
    _cancelButton = addButton("Cancel", engine::Vec2(window.width * 0.5f - 140, 60));

    const engine::Vec2 column(0, 0);
    addSliderWithId("DEBUG_VALUE_POSITION_X_1", -200, 200, 1, column, 100);
    addSliderWithId("DEBUG_VALUE_RATIO_1", 0, 3, 2, column);
    addSliderWithId("DEBUG_VALUE_RATIO_2", 0, 3, 2, column);
    addSliderWithId("DEBUG_VALUE_RATIO_3", 0, 1, 2, column);
    addSliderWithId("DEBUG_VALUE_RATIO_4", 0, 1, 2, column);
    // These sliders were created with default 0, so each call moves one and refreshes its label.
    // The percent is a whole number: 0.5 on a range of 0 to 3 is 16.67, cut to 16, and the slider
    // then reads 0.48 while the stored default stays 0.5.
    updateControlDefaultValueWithId("DEBUG_VALUE_RATIO_1", 0.5f);
    updateControlDefaultValueWithId("DEBUG_VALUE_RATIO_2", 0.5f);
    updateControlDefaultValueWithId("DEBUG_VALUE_RATIO_3", 0.85f);
    updateControlDefaultValueWithId("DEBUG_VALUE_RATIO_4", 1.0f);

    const auto debug = DebugVariables::sharedVariables();
    // These boxes start from the current tuning values, so the save at the end of init writes the
    // same states back.
    addCheckBoxWithId("ZOMBIES IGNORE PLAYER", debug->debugZombiesIgnorePlayer, column);
    addCheckBoxWithId("ZOMBIES_STAY_IN_PLACE", debug->debugZombiesStayInPlace, column);
    addCheckBoxWithId("MEDIAN DELTA FPS", debug->useMedianFrameTime, column);
    addCheckBoxWithId("LAST DELTA FPS", debug->useRawFrameTime, column);
    addCheckBoxWithId("LOW FPS MODE", debug->lowFrameRate, column);
    // Starts ticked whatever the field holds, so the save below turns the field on. The fixed
    // positions come after the column controls because alignControl also moves `_columnX`, from
    // which a following column control would take its x.
    addCheckBoxWithId("SPAWN MORE ZOMBIES", true, engine::Vec2(window.width - 100, 360));
    addCheckBoxWithId("DEBUG DRAW", debug->debugDrawPhysics, engine::Vec2(window.width - 100, 200));
    // With no last control, one added later at (0, 0) starts again at the top of the first column.
    _lastControl.reset();

    // Creating the overlay already applies its initial values.
    saveDebugValues();
    // Has to follow the additions above, because adding a control enables it. The overlay is still
    // hidden here; animateIn shows it and enables everything again.
    disableButtons();
    return true;
}

std::shared_ptr<engine::Button> DebugScreen::addButton(const std::string& title, const engine::Vec2& position) {
    auto button = gn_vantic_allocator<engine::Button>::wrap(engine::Button::create(kButtonImage, kButtonImage, kButtonImage));
    button->setTitleText(title);
    button->setPosition(position);
    addChild(button);
    button->setEnabled(true);
    // The callback holds a bare `this`: the screen owns the button, so a shared pointer back to
    // the screen would make the two keep each other alive.
    button->onClick([this](engine::Ref* sender) { clickCallback(sender); });
    return button;
}

void DebugScreen::placeAndAdd(const std::shared_ptr<engine::Widget>& control, const engine::Vec2& position) {
    // (0, 0) serves as a marker, so no control can be placed at exactly that point.
    if (position == engine::Vec2(0, 0)) {
        alignControlToLastControl(control.get());
    } else {
        alignControl(control.get(), position);
    }
    addChild(control);
    // Changed only after placing, because alignControlToLastControl measures from the previous
    // control. The label helpers that the callers run next need the new one here.
    _lastControl = control;
    control->setEnabled(true);
}

std::shared_ptr<engine::Slider> DebugScreen::addSliderWithId(const std::string& id, float minimum, float maximum,
                                                             int32_t decimals, const engine::Vec2& position,
                                                             float defaultValue) {
    auto slider = gn_vantic_allocator<engine::Slider>::wrap(engine::Slider::create(kSliderBar, kSliderThumb));
    placeAndAdd(slider, position);
    slider->onPercentChanged([this](engine::Slider* sender, int) { sliderEvent(sender, kSliderPercentChanged); });

    auto item = DebugItem::createWithId(id);
    item->_maximum = maximum;
    item->_minimum = minimum;
    item->_kind = DebugItem::kSlider;
    item->_control = slider;
    item->_decimals = decimals;
    item->_defaultValue = engine::Value(defaultValue);
    slider->setPercent(static_cast<int>(item->normalizedValue(defaultValue)));

    // The item must be listed, with its control and value label set, before valueChanged runs:
    // that method finds it by its widget and returns early without a label.
    _items.push_back(item);
    addNameLabelToLastControlWithName(id);
    item->_valueLabel = addLabelToLastControl();
    valueChanged(slider.get());
    return slider;
}

std::shared_ptr<engine::CheckBox> DebugScreen::addCheckBoxWithId(const std::string& id, bool checked,
                                                                 const engine::Vec2& position) {
    auto box = gn_vantic_allocator<engine::CheckBox>::wrap(engine::CheckBox::create(kCheckBoxOff, kCheckBoxOn));
    placeAndAdd(box, position);
    box->onSelected([this](engine::CheckBox* sender, bool selected) { checkboxCallback(sender, selected ? 0 : 1); });

    auto item = DebugItem::createWithId(id);
    item->_kind = DebugItem::kCheckBox;
    item->_control = box;
    item->_defaultValue = engine::Value(checked);
    box->setSelected(checked);
    _items.push_back(item);
    addNameLabelToLastControlWithName(id);
    return box;
}

void DebugScreen::updateControlDefaultValueWithId(const std::string& id, float value) {
    const auto item = getDebugItemWithId(id);
    if (!item) return;
    if (item->_kind == DebugItem::kSlider) {
        sliderOf(*item).setPercent(static_cast<int>(item->normalizedValue(value)));
        item->_defaultValue = engine::Value(value);
        valueChanged(item->_control.get());
    } else {
        // A check box keeps its present state here; the new default reaches it when
        // resetToDefaultValues runs.
        item->_defaultValue = engine::Value(value);
    }
}

float DebugScreen::currentValue(const DebugItem& item) const {
    // Requires a slider item. The result moves in hundredths of the range: from -200 to 200, one
    // percent is a step of 4.
    return item.realValue(static_cast<float>(sliderOf(item).percent()));
}

// Reads the widgets at the moment of the call. When two items share an id the later one wins here,
// whereas getDebugItemWithId returns the first.
engine::ValueMap DebugScreen::valuesInDictionary() const {
    engine::ValueMap values;
    for (const auto& item : _items) {
        switch (item->_kind) {
        case DebugItem::kPlainValue:
            // There is no widget state to read for this kind, so the default itself is the value.
            values[item->_id] = item->_defaultValue;
            break;
        case DebugItem::kSlider:
            values[item->_id] = engine::Value(rounded(currentValue(*item), item->_decimals));
            break;
        case DebugItem::kCheckBox:
            values[item->_id] = engine::Value(checkBoxOf(*item).isSelected());
            break;
        default:
            break;
        }
    }
    return values;
}

void DebugScreen::saveDebugValues() {
    const engine::ValueMap values = valuesInDictionary();
    DebugVariablesValues& debug = *DebugVariables::sharedVariables();
    for (const auto& f : kFloatFields) {
        const auto found = values.find(f.id);
        if (found != values.end()) debug.*f.field = found->second.toFloat();
    }
    const auto type = values.find(kSpawnedZombieTypeId);
    if (type != values.end()) debug.debugSpawnedZombieType = type->second.toInt();
    for (const auto& f : kBoolFields) {
        const auto found = values.find(f.id);
        if (found != values.end()) debug.*f.field = found->second.toBool();
    }
    // Comes after the table above has written `lowFrameRate`. Without that box on the overlay, the
    // director's interval is left alone.
    if (values.count(kLowFrameRateId))
        engine::Director::shared().setFrameInterval(debug.lowFrameRate ? 1.0 / 30 : 1.0 / 60);
}

void DebugScreen::saveCurrentValuesAsDefaultValues() {
    for (const auto& item : _items) {
        if (item->_kind == DebugItem::kSlider) {
            // Kept unrounded, unlike the number that valuesInDictionary reports for the same
            // slider.
            item->_defaultValue = engine::Value(currentValue(*item));
        } else if (item->_kind == DebugItem::kCheckBox) {
            item->_defaultValue = engine::Value(checkBoxOf(*item).isSelected());
        }
    }
}

void DebugScreen::resetToDefaultValues() {
    for (const auto& item : _items) {
        if (item->_kind == DebugItem::kCheckBox) {
            checkBoxOf(*item).setSelected(item->_defaultValue.toBool());
        } else if (item->_kind == DebugItem::kSlider) {
            sliderOf(*item).setPercent(static_cast<int>(item->normalizedValue(item->_defaultValue.toFloat())));
            // Refreshes the label directly, so the shown number does not depend on setPercent
            // reporting a change.
            valueChanged(item->_control.get());
        }
    }
}

std::shared_ptr<DebugItem> DebugScreen::getDebugItemWithId(const std::string& id) const {
    for (const auto& item : _items)
        if (item->_id == id) return item;
    return {};
}

std::shared_ptr<DebugItem> DebugScreen::getDebugItemWithControl(const engine::Ref* widget) const {
    for (const auto& item : _items)
        if (item->_control && item->_control.get() == widget) return item;
    return {};
}

void DebugScreen::enableButtons() {
    _acceptButton->setEnabled(true);
    _cancelButton->setEnabled(true);
    for (const auto& item : _items)
        if (item->_control) item->_control->setEnabled(true);
}

void DebugScreen::disableButtons() {
    _acceptButton->setEnabled(false);
    _cancelButton->setEnabled(false);
    for (const auto& item : _items)
        if (item->_control) item->_control->setEnabled(false);
}

void DebugScreen::animateIn() {
    setVisible(true);
    enableButtons();
}

void DebugScreen::animateInComplete() { enableButtons(); }

// Closes without saving or restoring: moved controls stay where they are and the tuning fields
// keep their values.
void DebugScreen::animateOut() {
    disableButtons();
    setVisible(false);
    GNUtils::dispatchCustomEvent("RESUME_BUTTON_PRESSED", this);
}

void DebugScreen::animateOutComplete() { GNUtils::dispatchCustomEvent("RESUME_BUTTON_PRESSED", this); }

void DebugScreen::acceptButtonPressed() {
    // A local whose address travels with the accepted event, so a listener must copy what it wants
    // to keep beyond this call.
    engine::Value values(valuesInDictionary());
    saveDebugValues();
    saveCurrentValuesAsDefaultValues();
    disableButtons();
    // The overlay is already disabled and hidden when the events go out, so listeners meet it in
    // its closed state.
    setVisible(false);
    GNUtils::dispatchCustomEvent("RESUME_BUTTON_PRESSED", this);
    GNUtils::dispatchCustomEvent("DEBUG_SETTINGS_ACCEPTED", &values);
}

void DebugScreen::cancelButtonPressed() {
    // Returns to the last accepted state, or to the defaults set during init when nothing has been
    // accepted yet.
    resetToDefaultValues();
    disableButtons();
    setVisible(false);
    GNUtils::dispatchCustomEvent("RESUME_BUTTON_PRESSED", this);
    GNUtils::dispatchCustomEvent("DEBUG_SETTINGS_CANCELED", this);
}

void DebugScreen::gameSceneRemoved() {
    // Other owners may keep the overlay alive after the holder lets go, so its entries are dropped
    // explicitly. A slider callback arriving later then finds no item and does nothing.
    if (auto& screen = sharedHolder()) screen->_items.clear();
    sharedHolder().reset();
}

void DebugScreen::clickCallback(engine::Ref* sender) {
    if (sender == _acceptButton.get()) {
        acceptButtonPressed();
    } else if (sender == _cancelButton.get()) {
        cancelButtonPressed();
    }
}

void DebugScreen::sliderEvent(engine::Ref* sender, int eventType) {
    if (eventType == kSliderPercentChanged) valueChanged(sender);
}

// Nothing to do on a tap: the box holds its own state, and valuesInDictionary reads it when the
// values are needed.
void DebugScreen::checkboxCallback(engine::Ref*, int) {}

void DebugScreen::valueChanged(const engine::Ref* widget) {
    const auto item = getDebugItemWithControl(widget);
    if (!item || item->_kind != DebugItem::kSlider || !item->_valueLabel) return;
    // Three or more decimals are also shown as two, while the rounding in valuesInDictionary still
    // follows `_decimals`.
    const char* format = item->_decimals == 0 ? "%0.0f" : item->_decimals == 1 ? "%0.1f" : "%0.2f";
    item->_valueLabel->setString(GNUtils::sprintf(format, static_cast<double>(currentValue(*item))));
}

void DebugScreen::alignControlToLastControl(engine::Node* control) {
    const engine::Size window = HardwareDetection::realWinSize();
    const engine::Size size = control->contentSize();
    engine::Vec2 position;
    if (!_lastControl) {
        // The first control, if 200 wide, goes to x = 200 / 2 + 60 = 160.
        position = engine::Vec2(std::fabs(size.width * 0.5f + 60), std::fabs(window.height - 100));
    } else if (_lastControl->position().y < kColumnBottom) {
        // The test looks at the previous control, not the new one: after a control at y 180 the
        // next still goes below it, after one at 179 it goes to the top of a column 440 further
        // right.
        _columnX += kColumnWidth;
        position = engine::Vec2(_columnX, std::fabs(window.height - 100));
    } else {
        const float lastY = _lastControl->position().y;
        const float lastHeight = _lastControl->contentSize().height;
        // Half of each height plus a gap of 40 separates the two: below a control at y 980, with
        // both 40 high, the next lands at 980 - 20 - 20 - 40 = 900.
        position = engine::Vec2(_columnX, std::fabs(lastY - lastHeight * 0.5f - size.height * 0.5f - 40));
    }
    control->setPosition(position);
    _columnX = position.x;
}

void DebugScreen::alignControl(engine::Node* control, const engine::Vec2& position) {
    control->setPosition(position);
    // Recorded so that a control added next at (0, 0) takes its x from this one.
    _columnX = position.x;
}

std::shared_ptr<engine::Label> DebugScreen::addLabel(const std::string& text, float y, engine::TextVAlign alignment) {
    auto label = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont(kFont, text));
    label->setDimensions(-1, label->dimensions().height);
    label->setVerticalAlignment(alignment);
    addChild(label);
    label->setScale(kLabelScale);
    // Reads `_lastControl` unchecked, so a label can be added only after a control has been
    // placed.
    label->setPosition(_lastControl->position().x, y);
    return label;
}

std::shared_ptr<engine::Label> DebugScreen::addNameLabelToLastControlWithName(const std::string& name) {
    return addLabel(name, _lastControl->position().y + 40, engine::TextVAlign::Bottom);
}

std::shared_ptr<engine::Label> DebugScreen::addLabelToLastControl() {
    // The text is a stand-by until valueChanged replaces it with the slider's number.
    return addLabel("x", _lastControl->position().y - 36, engine::TextVAlign::Top);
}
