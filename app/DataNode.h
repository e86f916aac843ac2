#pragma once

#include "app/GNBase.h"
#include "engine/actions/Actions.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>
#include <vector>

// A small node that carries plain values where a value must travel as an engine object: event user data, lists
// of shared handles, and the target of a tween under the key "integer" that rolls a shown number.
class DataNode : public GNBase<engine::Node>, public engine::TweenDelegate {
public:
    static std::shared_ptr<DataNode> create();
    static std::shared_ptr<DataNode> dataWithInt(int value);
    static std::shared_ptr<DataNode> dataWithFloat(float value);
    static std::shared_ptr<DataNode> dataWithPoint(const engine::Vec2& point);

    // Integers read with GNUtils::getIntFromValue ("LONG" texts as their number, other kinds 0).
    static std::vector<std::shared_ptr<DataNode>>
    dataNodeArrayFromIntValueVectorArray(const engine::ValueVector& values);
    static std::vector<std::shared_ptr<DataNode>> dataNodeArrayFromIntegerNSArray(const std::vector<int>& values);
    static std::vector<int> nsIntegerArrayFromDataNodeArray(const std::vector<std::shared_ptr<DataNode>>& nodes);

    // Under the key "integer" exactly, the integer becomes the value truncated toward zero; other keys are ignored.
    void updateTweenAction(float value, const std::string& key) override;

    std::string typeName() const override { return "DataNode"; }

    // Left to the user that needs it.
    void* slot = nullptr;
    engine::Vec2 point;
    // Further path points.
    engine::Vec2 points[4];
    engine::Rect rect;
    bool flag = false;
    int integer = 0;
    int secondInteger = 0;
    float floatValue = 0;

protected:
    DataNode() = default;
};

// The older, lighter twin: the same factories, no tween, invisible. Nothing creates one.
class DataCCNode : public engine::Node {
public:
    static std::shared_ptr<DataCCNode> create();
    static std::shared_ptr<DataCCNode> dataWithInt(int value);
    static std::shared_ptr<DataCCNode> dataWithFloat(float value);
    static std::shared_ptr<DataCCNode> dataWithPoint(const engine::Vec2& point);
    static std::vector<std::shared_ptr<DataCCNode>> dataNodeArrayFromIntegerNSArray(const std::vector<int>& values);
    static std::vector<int> nsIntegerArrayFromDataNodeArray(const std::vector<std::shared_ptr<DataCCNode>>& nodes);

    bool init() override;
    std::string typeName() const override { return "DataCCNode"; }

    void* slot = nullptr;
    engine::Vec2 point;
    engine::Rect rect;
    bool flag = false;
    int integer = 0;
    int secondInteger = 0;
    float floatValue = 0;
    void* secondSlot = nullptr;

protected:
    DataCCNode() = default;
};
