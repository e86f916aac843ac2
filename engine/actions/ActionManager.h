#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every target, in order of addition per target. Actions are retained while they run.
// Actions of paused targets do not advance.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionsByTag(int tag, Node* target);
    Action* actionByTag(int tag, const Node* target) const;
    std::size_t runningActionCount(const Node* target) const;
    // Tags of the running actions of a target, in order (for dumps).
    std::vector<int> tags(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Advances every running action by dt; finished ones stop and are released.
    void update(float dt);
    void clear();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
