/*
 * Writes a subtree of nodes as indented text, parents before children. Each line combines the
 * node's own properties, extras chosen by its type, and the actions and timers that the shared
 * Director's managers hold for it. Helpers give numbers and quoted strings one fixed form, so
 * equal values read the same and dumps can be compared as text.
 */
#include "engine/debugdraw/SceneDump.h"

#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Frame.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/ProgressFill.h"
#include "engine/nodes/ShapeNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Up to three decimals, no trailing zeros, no "-0".
std::string num(float v) {
    // Non-finite values leave first, as the trimming below expects digits after a point; v != v
    // holds only for NaN.
    if (!std::isfinite(v)) return v != v ? "nan" : (v > 0 ? "inf" : "-inf");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", double(v));
    std::string s = buffer;
    // The format always prints a point, so trimming stops there: "100.000" becomes "100." and then
    // "100", while "2.500" becomes "2.5".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // Small negatives round to this: -0.0001 prints as "-0.000" and trims to "-0".
    if (s == "-0") s = "0";
    return s;
}

std::string pair(float a, float b) {
    return "(" + num(a) + "," + num(b) + ")";
}

// Escapes quotes, backslashes and control characters, so a text with line breaks still takes one
// line; a tab becomes \x09.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // The test above casts to unsigned because a signed char holds UTF-8 bytes as
            // negatives, which would count as control characters. They pass through unchanged
            // instead.
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void dumpInto(const Node* node, int depth, std::string& out) {
    out.append(std::size_t(depth) * 2, ' ');
    out += dumpNode(node);
    out += '\n';
    // Sorting this copy leaves the node's own child list as it was. The sort must be stable, so
    // that children of equal z keep their order in the list: z values 1, 0, 1 give the second
    // child, then the first, then the third.
    std::vector<Node*> children = node->children();
    std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) { return a->z() < b->z(); });
    for (const Node* child : children)
        dumpInto(child, depth + 1, out);
}

} // namespace

std::string dumpNode(const Node* node) {
    if (!node) return "null";
    std::string s = node->typeName();
    s += " tag=" + std::to_string(node->tag());
    if (!node->name().empty()) s += " name=" + quoted(node->name());
    s += " z=" + std::to_string(node->z());
    s += " pos=" + pair(node->position().x, node->position().y);
    s += " anchor=" + pair(node->anchorPoint().x, node->anchorPoint().y);
    if (node->ignoresAnchor()) s += " ignoreAnchor";
    s += " size=" + pair(node->contentSize().width, node->contentSize().height);
    s += " scale=" + pair(node->scaleX(), node->scaleY());
    s += " rot=" + num(node->rotation());
    if (node->skewX() != 0 || node->skewY() != 0) s += " skew=" + pair(node->skewX(), node->skewY());
    s += std::string(" visible=") + (node->isVisible() ? "1" : "0");
    s += " opacity=" + std::to_string(node->opacity());
    const Color3B& c = node->colour();
    s += " colour=(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";

    // The first cast that succeeds decides the extras, so a class derived from Sprite is written
    // as a sprite under its own type name.
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) {
        s += " frame=" + quoted(sprite->frameName());
        if (sprite->isPlaceholder()) s += " placeholder";
        if (sprite->isFlippedX()) s += " flipX";
        if (sprite->isFlippedY()) s += " flipY";
    } else if (auto* label = dynamic_cast<const Label*>(node)) {
        s += " text=" + quoted(label->text()) + " font=" + quoted(label->fontName());
    } else if (auto* fill = dynamic_cast<const ProgressFill*>(node)) {
        s += std::string(" fill=") + (fill->type() == ProgressFill::Type::Radial ? "radial" : "bar") +
             " percent=" + num(fill->percentage());
        // The fill may have no sprite, in which case the frame is left out.
        if (fill->sprite()) s += " frame=" + quoted(fill->sprite()->frameName());
    } else if (auto* shape = dynamic_cast<const ShapeNode*>(node)) {
        s += " primitives=" + std::to_string(shape->primitives().size());
    }

    Director& director = Director::shared();
    std::vector<int> tags = director.actionManager().tags(node);
    if (!tags.empty()) {
        s += " actions=[";
        for (std::size_t i = 0; i < tags.size(); ++i)
            s += (i ? "," : "") + std::to_string(tags[i]);
        s += "]";
    }
    std::vector<std::string> keys = director.scheduler().keys(node);
    // The per-frame update has no key of its own in this list, so it is shown as "update", ahead
    // of the keyed timers.
    if (director.scheduler().hasFrameUpdate(node)) keys.insert(keys.begin(), "update");
    if (!keys.empty()) {
        s += " timers=[";
        for (std::size_t i = 0; i < keys.size(); ++i)
            s += (i ? "," : "") + keys[i];
        s += "]";
    }
    return s;
}

// A null root gives an empty string, whereas dumpNode gives "null".
std::string dumpTree(const Node* root) {
    std::string out;
    if (root) dumpInto(root, 0, out);
    return out;
}

} // namespace engine
