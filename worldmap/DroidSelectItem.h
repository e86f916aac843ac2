#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>

class ButtonGraphics;

// One world of the droid popup's area view: a button to send the droid there, the selected look where the droid
// already is, or the locked text. World 5 stands after the lagoon and is always locked.
class DroidSelectItem : public GNBase<engine::Sprite> {
public:
    static constexpr int kExtraWorld = 5;

    // Empty when the node cannot be made.
    static std::shared_ptr<DroidSelectItem> createWithDroidCount(int count, bool droidIsHere, int world);

    int droidCount() const { return _droidCount; }
    bool droidIsHere() const { return _droidIsHere; }
    int world() const { return _world; }
    // Empty for a locked world.
    const std::shared_ptr<ButtonGraphics>& buttonGraphic() const { return _buttonGraphic; }
    std::string typeName() const override { return "DroidSelectItem"; }

protected:
    DroidSelectItem() = default;

private:
    bool localInit();

    int _droidCount = 0;
    bool _droidIsHere = false;
    int _world = 0; // WorldThemes, or 5
    std::shared_ptr<ButtonGraphics> _buttonGraphic;
};
