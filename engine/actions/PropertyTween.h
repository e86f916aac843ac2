#pragma once

#include "engine/actions/Action.h"

#include <string>

namespace engine {

class TweenDelegate;

// Reports from + (to - from) * t under a key to its target, which must also be a TweenDelegate (a target that is
// not one is left alone). The step that ends the tween reports exactly `to`.
class PropertyTween : public ActionInterval {
public:
    PropertyTween(float duration, std::string key, float from, float to);
    PropertyTween* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const std::string& key() const { return _key; }
    float from() const { return _from; }
    float to() const { return _to; }

private:
    std::string _key;
    float _from, _to;
    TweenDelegate* _delegate = nullptr;
};

} // namespace engine
