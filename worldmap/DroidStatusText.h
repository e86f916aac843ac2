#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

class TextContainer;

// The time-left label under a search droid.
class DroidStatusText : public GNBase<engine::Sprite> {
public:
    // Empty when the node cannot be made.
    static std::shared_ptr<DroidStatusText> create();
    ~DroidStatusText() override;

    void updateText(const std::string& text);
    const std::string& text() const { return _text; }
    std::string typeName() const override { return "DroidStatusText"; }

protected:
    DroidStatusText() = default;

private:
    std::shared_ptr<TextContainer> _label;
    std::string _text;
};
