#pragma once

#include "ui/ButtonGraphicTypes.h"

#include <memory>
#include <string>

class ButtonGraphics;

// What the menu-type scenes offer besides their scene: the hook they call before asking for a scene change, and
// the builders of their buttons by id.
class IGNSceneActions {
public:
    virtual void leftScene() {}
    virtual void _createUIButtonWithId(int, ButtonGraphicTypes) {}
    virtual void _createUIButtonWithId(int, std::shared_ptr<ButtonGraphics>) {}
    virtual void _createUIButtonWithId(int) {}
    virtual void _createUIButtonWithId(int, std::shared_ptr<ButtonGraphics>&) {}
    virtual void _createUIButtonWithId(int, std::string) {}
    // Last, so that the operations keep their slots.
    virtual ~IGNSceneActions() = default;
};
