#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// The root of a running tree. Placed by its lower-left corner, sized to the window.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string typeName() const override { return "Scene"; }

    // The default camera's background brush: "none" means the frame is not cleared first.
    void setClearsBackground(bool clears) { _clearsBackground = clears; }
    bool clearsBackground() const { return _clearsBackground; }

private:
    bool _clearsBackground = true;
};

} // namespace engine
