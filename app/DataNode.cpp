/*
 * Boxes an integer, a float or a point in engine objects, and converts between lists of such boxes
 * and plain integers. DataNode and DataCCNode offer parallel factories, which all build through
 * makeBox; DataCCNode is also a scene node and keeps itself hidden. A box that fails to initialise
 * comes back as an empty pointer, and the list conversions accept such entries.
 */
#include "app/DataNode.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"

namespace {
const char* const kIntegerTweenKey = "integer";

template <typename Box> std::shared_ptr<Box> makeBox() {
    // The pointer holds its own engine reference, so the box outlives the frame's autorelease for
    // as long as a pointer to it remains. If init fails, returning an empty pointer gives that
    // reference back.
    auto box = gn_vantic_allocator<Box>::alloc();
    if (!box->init()) return {};
    return box;
}
} // namespace

// --- DataNode ----------------------------------------------------------------------------------------------------

std::shared_ptr<DataNode> DataNode::create() {
    return makeBox<DataNode>();
}

std::shared_ptr<DataNode> DataNode::dataWithInt(int value) {
    auto node = create();
    // Only the field asked for is set; the others keep their defaults. The check covers a failed
    // create, whose empty pointer is passed on to the caller.
    if (node) node->integer = value;
    return node;
}

std::shared_ptr<DataNode> DataNode::dataWithFloat(float value) {
    auto node = create();
    if (node) node->floatValue = value;
    return node;
}

std::shared_ptr<DataNode> DataNode::dataWithPoint(const engine::Vec2& point) {
    auto node = create();
    if (node) node->point = point;
    return node;
}

std::vector<std::shared_ptr<DataNode>>
DataNode::dataNodeArrayFromIntValueVectorArray(const engine::ValueVector& values) {
    std::vector<std::shared_ptr<DataNode>> nodes;
    // One entry is added per value, even if creating a box fails, so indexes in the result match
    // those in the input.
    nodes.reserve(values.size());
    for (const engine::Value& value : values)
        nodes.push_back(dataWithInt(GNUtils::getIntFromValue(value)));
    return nodes;
}

std::vector<std::shared_ptr<DataNode>> DataNode::dataNodeArrayFromIntegerNSArray(const std::vector<int>& values) {
    std::vector<std::shared_ptr<DataNode>> nodes;
    nodes.reserve(values.size());
    for (int value : values)
        nodes.push_back(dataWithInt(value));
    return nodes;
}

std::vector<int> DataNode::nsIntegerArrayFromDataNodeArray(const std::vector<std::shared_ptr<DataNode>>& nodes) {
    std::vector<int> values;
    values.reserve(nodes.size());
    // A null entry becomes 0 instead of being skipped, which keeps positions aligned: boxes of 3,
    // null and 7 give 3, 0, 7. The result cannot tell a null from a stored 0.
    for (const auto& node : nodes)
        values.push_back(node ? node->integer : 0);
    return values;
}

void DataNode::updateTweenAction(float value, const std::string& key) {
    // The cast cuts towards zero, so a tween from 0 to 3 shows 2 at 2.9 and reaches 3 only at its
    // end. Other keys are ignored.
    if (key == kIntegerTweenKey) integer = static_cast<int>(value);
}

// --- DataCCNode --------------------------------------------------------------------------------------------------

bool DataCCNode::init() {
    // The base node must be initialised before its visibility is changed. A failure here makes
    // makeBox return an empty pointer.
    if (!engine::Node::init()) return false;
    // The node only carries data, so it can sit in the scene tree without being drawn.
    setVisible(false);
    return true;
}

std::shared_ptr<DataCCNode> DataCCNode::create() {
    return makeBox<DataCCNode>();
}

std::shared_ptr<DataCCNode> DataCCNode::dataWithInt(int value) {
    auto node = create();
    if (node) node->integer = value;
    return node;
}

std::shared_ptr<DataCCNode> DataCCNode::dataWithFloat(float value) {
    auto node = create();
    if (node) node->floatValue = value;
    return node;
}

std::shared_ptr<DataCCNode> DataCCNode::dataWithPoint(const engine::Vec2& point) {
    auto node = create();
    if (node) node->point = point;
    return node;
}

std::vector<std::shared_ptr<DataCCNode>> DataCCNode::dataNodeArrayFromIntegerNSArray(const std::vector<int>& values) {
    // Same rule as for DataNode: one entry per value, in input order, with an empty pointer where
    // a box could not be made.
    std::vector<std::shared_ptr<DataCCNode>> nodes;
    nodes.reserve(values.size());
    for (int value : values)
        nodes.push_back(dataWithInt(value));
    return nodes;
}

std::vector<int> DataCCNode::nsIntegerArrayFromDataNodeArray(const std::vector<std::shared_ptr<DataCCNode>>& nodes) {
    std::vector<int> values;
    values.reserve(nodes.size());
    // Null entries read as 0 here too, so the result is as long as the input.
    for (const auto& node : nodes)
        values.push_back(node ? node->integer : 0);
    return values;
}
