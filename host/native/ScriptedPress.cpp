#include "host/native/ScriptedPress.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "platform/GNLOG.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

bool sameFrame(const std::string& frame, const std::string& name) {
    static const std::string kPng = ".png";
    return frame == name || (frame.size() == name.size() + kPng.size() && frame.compare(0, name.size(), name) == 0 &&
                             frame.compare(name.size(), kPng.size(), kPng) == 0);
}

bool isNamed(const engine::Node& node, const std::string& name) {
    if (auto sprite = dynamic_cast<const engine::Sprite*>(&node)) return sameFrame(sprite->frameName(), name);
    if (auto button = dynamic_cast<const engine::Button*>(&node)) return sameFrame(button->shownImage(), name);
    if (auto label = dynamic_cast<const engine::Label*>(&node)) return label->text() == name;
    return false;
}

// A finger reaches only what lies on the screen.
bool onScreen(const engine::Node& node) {
    const engine::Size window = engine::Director::shared().windowSize();
    const engine::Vec2 centre = ScriptedPress::centreOf(node);
    return centre.x >= 0 && centre.y >= 0 && centre.x < window.width && centre.y < window.height;
}

// Shown nodes of the name on the screen, in drawing order: negative-z children before their parent, the rest after
// it, so the last is the one on top. What a match holds is part of it (a button's own image), not another match.
void collectShown(engine::Node* node, const std::string& name, std::vector<engine::Node*>& found) {
    if (!node->isVisible()) return;
    if (isNamed(*node, name)) {
        if (onScreen(*node)) found.push_back(node);
        return;
    }
    std::vector<engine::Node*> children = node->children();
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Node* a, const engine::Node* b) { return a->z() < b->z(); });
    for (engine::Node* child : children) collectShown(child, name, found);
}

// "NAME@N": the N-th of that name counted from the top (1 the topmost); a plain name is the topmost.
std::pair<std::string, size_t> splitRank(const std::string& name) {
    const size_t at = name.rfind('@');
    const std::string digits = at == std::string::npos ? std::string() : name.substr(at + 1);
    if (at == 0 || digits.empty() || digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {name, 1};
    const size_t rank = std::stoul(digits);
    return rank ? std::make_pair(name.substr(0, at), rank) : std::make_pair(name, size_t(1));
}

} // namespace

engine::Node* ScriptedPress::find(const std::string& name, engine::Node* root) {
    if (!root) root = engine::Director::shared().runningScene();
    if (!root || name.empty()) return nullptr;
    const auto [plain, rank] = splitRank(name);
    std::vector<engine::Node*> found;
    collectShown(root, plain, found);
    return rank <= found.size() ? found[found.size() - rank] : nullptr;
}

engine::Vec2 ScriptedPress::centreOf(const engine::Node& node) {
    const engine::Size& size = node.contentSize();
    return node.toWorld(engine::Vec2(size.width / 2, size.height / 2));
}

bool ScriptedPress::press(const std::string& name) {
    engine::Node* node = find(name);
    if (!node) {
        GNLOG::LOG("Launcher: no button \"%s\" shown; nothing pressed", name.c_str());
        return false;
    }
    engine::Director& director = engine::Director::shared();
    const std::vector<std::pair<int, engine::Vec2>> finger{{0, director.designToView(centreOf(*node))}};
    director.eventDispatcher().touchesBegan(finger);
    director.eventDispatcher().touchesEnded(finger);
    return true;
}
