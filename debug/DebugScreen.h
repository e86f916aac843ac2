#pragma once

#include "app/GNBase.h"
#include "debug/DebugItem.h"
#include "engine/base/Value.h"
#include "engine/labels/TextLayout.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class CheckBox;
class Label;
class LayerColor;
class Ref;
class Slider;
class Widget;
} // namespace engine

// The developer tuning overlay over a hunt: columns of sliders and check boxes that set tuning fields of
// DebugVariables. "Accept" writes them and keeps them as the new defaults, "Cancel" puts the controls back; either
// closes the overlay with "RESUME_BUTTON_PRESSED" and then "DEBUG_SETTINGS_ACCEPTED" (the values map) or
// "DEBUG_SETTINGS_CANCELED". The hunt scene creates it only while normal play is off.
class DebugScreen : public GNBase<engine::Node>, public std::enable_shared_from_this<DebugScreen> {
public:
    // The new overlay becomes the shared one.
    static std::shared_ptr<DebugScreen> create();
    // Empty while no overlay exists.
    static std::shared_ptr<DebugScreen> sharedScreen();
    ~DebugScreen() override;
    bool init() override;

    // Position (0, 0): the next place in the column.
    std::shared_ptr<engine::Slider> addSliderWithId(const std::string& id, float minimum, float maximum,
                                                    int32_t decimals, const engine::Vec2& position,
                                                    float defaultValue = 0);
    std::shared_ptr<engine::CheckBox> addCheckBoxWithId(const std::string& id, bool checked,
                                                        const engine::Vec2& position);
    // New default of the first entry with the id; an unknown id is ignored.
    void updateControlDefaultValueWithId(const std::string& id, float value);

    engine::ValueMap valuesInDictionary() const;
    void saveDebugValues();
    void saveCurrentValuesAsDefaultValues();
    void resetToDefaultValues();
    std::shared_ptr<DebugItem> getDebugItemWithId(const std::string& id) const;
    std::shared_ptr<DebugItem> getDebugItemWithControl(const engine::Ref* widget) const;

    void enableButtons();
    void disableButtons();
    // None of these animates: shown or hidden at once.
    void animateIn();
    void animateInComplete();
    void animateOut();
    void animateOutComplete();
    void acceptButtonPressed();
    void cancelButtonPressed();
    // Forgets the entries and the shared overlay.
    static void gameSceneRemoved();

    // Widget callbacks.
    void clickCallback(engine::Ref* sender);
    void sliderEvent(engine::Ref* sender, int eventType);
    void checkboxCallback(engine::Ref* sender, int eventType);
    void valueChanged(const engine::Ref* widget);

    // Layout.
    void alignControlToLastControl(engine::Node* control);
    void alignControl(engine::Node* control, const engine::Vec2& position);
    std::shared_ptr<engine::Label> addNameLabelToLastControlWithName(const std::string& name);
    std::shared_ptr<engine::Label> addLabelToLastControl();

    std::string typeName() const override { return "DebugScreen"; }

    // The slider event type that reports a new percent.
    static constexpr int kSliderPercentChanged = 0;

    std::shared_ptr<engine::LayerColor> _background;
    std::vector<std::shared_ptr<DebugItem>> _items;
    std::shared_ptr<engine::Button> _acceptButton;
    std::shared_ptr<engine::Button> _cancelButton;
    std::shared_ptr<engine::Widget> _lastControl;
    float _columnX = 0;

private:
    float currentValue(const DebugItem& item) const;
    void placeAndAdd(const std::shared_ptr<engine::Widget>& control, const engine::Vec2& position);
    std::shared_ptr<engine::Button> addButton(const std::string& title, const engine::Vec2& position);
    std::shared_ptr<engine::Label> addLabel(const std::string& text, float y, engine::TextVAlign alignment);
};
