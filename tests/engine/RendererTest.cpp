/*
 * Checks the order in which the render queue runs its commands and the GL state each command shows
 * afterwards. One test draws a scene for a frame, with Clipper nodes queueing callbacks around
 * their children; the others fill a queue by hand and call execute(). Queueing and running are
 * separate phases, so state changed inside a callback takes effect during the pass, and assertions
 * on commands() must come after that pass and before clean().
 */
#include "engine/render/Renderer.h"
#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testkit/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Clips its children the way a masked container does: a scissor command before them and one after.
class Clipper : public Node {
public:
    // The new node's first reference goes to the autorelease pool, so the caller has to add the
    // node to a parent before the next drain. The trace is borrowed and must outlive every frame
    // that draws the node.
    static Clipper* create(float globalZ, ScissorBox box, std::vector<std::string>* trace) {
        auto* node = new Clipper();
        node->init();
        node->_globalZ = globalZ;
        node->_box = box;
        node->_trace = trace;
        node->autorelease();
        return node;
    }
    // Visiting just queues work, so the scissor calls sit inside callbacks; made directly here,
    // they would run before any queued quad. Both callbacks capture this, so the node must stay
    // alive until the queue has run.
    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t flags) override {
        renderer.addCustomCommand(_globalZ, [this] {
            gl::enable(gl::SCISSOR_TEST);
            gl::scissor(_box.x, _box.y, _box.width, _box.height);
            // The int cast gives "begin 1"; to_string on the float itself would give "begin
            // 1.000000".
            _trace->push_back("begin " + std::to_string(int(_globalZ)));
        });
        Node::visit(renderer, parentTransform, flags);
        renderer.addCustomCommand(_globalZ, [this] {
            gl::disable(gl::SCISSOR_TEST);
            _trace->push_back("end " + std::to_string(int(_globalZ)));
        });
    }

private:
    float _globalZ = 0;
    ScissorBox _box;
    std::vector<std::string>* _trace = nullptr;
};

TEST(RendererTest, CustomCommandsRunInGlobalZOrderWithTheScissorStateTheySet) {
    Harness harness;
    FrameCache::shared().registerFrame("a.png", Size(10, 10));
    std::vector<std::string> trace;
    Scene* scene = Scene::create();
    Clipper* front = Clipper::create(1, ScissorBox{1, 2, 30, 40}, &trace);
    Clipper* back = Clipper::create(0, ScissorBox{5, 6, 70, 80}, &trace);
    Sprite* clipped = Sprite::createWithFrameName("a.png");
    Sprite* free = Sprite::createWithFrameName("a.png");
    back->addChild(clipped);
    scene->addChild(front); // queued first, runs after the global z 0 commands
    scene->addChild(back);
    scene->addChild(free);
    Director::shared().start(scene);
    harness.step();

    EXPECT_EQ(trace, (std::vector<std::string>{"begin 0", "end 0", "begin 1", "end 1"}));
    const auto& commands = Director::shared().renderer().commands();
    // Finds the first command recorded for a node. A node that was not drawn fails the test here,
    // since the default pair alone would satisfy the check that expects the test switched off.
    auto state = [&](const Node* node) {
        for (const auto& c : commands)
            if (c.node == node) return std::make_pair(c.scissorTest, c.scissor);
        ADD_FAILURE() << "not drawn";
        return std::make_pair(false, ScissorBox{});
    };
    EXPECT_EQ(state(clipped), std::make_pair(true, ScissorBox{5, 6, 70, 80}));
    // This sprite is visited after the back clipper, so it runs behind "end 0" and sees the
    // scissor test off.
    EXPECT_FALSE(state(free).first);
    EXPECT_FALSE(Director::shared().renderer().scissorTest()); // the last end switched it off

    // Each frame starts with the test off, and clean() empties the queue.
    trace.clear();
    harness.step();
    // Two clippers with a begin and an end each make 4 entries; 8 would mean the first frame's
    // commands ran again.
    EXPECT_EQ(trace.size(), 4u);
    Director::shared().renderer().clean();
    EXPECT_TRUE(Director::shared().renderer().commands().empty());
}

// A queue without custom commands skips the pass over its commands: each must still show the state in force.
TEST(RendererTest, CommandsWithoutCustomOnesShowTheStateInForce) {
    const ScissorBox box{3, 4, 50, 60};
    const BlendFunc additive{gl::SRC_ALPHA, gl::ONE};
    RenderCommand stale;
    stale.scissorTest = true;
    stale.scissor = box;
    stale.glBlend = additive;
    struct Case {
        const char* name;
        bool staleCommand;   // queued by hand with state left in it
        bool boxSetOutside;  // a scissor box set before the pass, outside any command
        bool executeAgain;   // a second pass over the same queue after the box went back to zero
    };
    // In "two passes" the first pass records the 50x60 box, which the second must overwrite with
    // zeros. The stale command arrives with all three fields set and must lose them.
    for (const Case& c : {Case{"quads only", false, false, false}, Case{"a stale command", true, false, false},
                          Case{"a box set outside", false, true, false}, Case{"two passes", false, true, true}}) {
        SCOPED_TRACE(c.name);
        Renderer renderer;
        renderer.addQuad(nullptr, RenderCommand::Look::Colour, Mat4());
        if (c.staleCommand) renderer.addCommand(stale);
        if (c.boxSetOutside) renderer.setScissor(box.x, box.y, box.width, box.height);
        renderer.execute();
        if (c.executeAgain) {
            renderer.setScissor(0, 0, 0, 0);
            renderer.execute();
        }
        const ScissorBox expected = c.boxSetOutside && !c.executeAgain ? box : ScissorBox{};
        for (const RenderCommand& command : renderer.commands()) {
            // Setting a box does not switch the test on, so this stays false even where the box is
            // not zero.
            EXPECT_FALSE(command.scissorTest);
            EXPECT_EQ(command.scissor, expected);
            EXPECT_EQ(command.glBlend, BlendFunc());
        }
    }
}

TEST(RendererTest, ACommandMayQueueAnotherThatRunsInTheSamePass) {
    Renderer renderer;
    std::vector<int> order;
    renderer.addCustomCommand(0, [&] {
        order.push_back(1);
        // Queued from inside a running callback at the same global z, so it lands behind the
        // command that pushes 2, which is already waiting.
        renderer.addCustomCommand(0, [&] { order.push_back(3); });
    });
    renderer.addCustomCommand(0, [&] { order.push_back(2); });
    renderer.execute();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(RendererTest, BlendAndModelViewStateAreTracked) {
    Harness harness;
    Renderer& renderer = Director::shared().renderer();
    Mat4 layer = Mat4::affine(2, 0, 0, 2, 10, 20);
    Mat4 seen;
    renderer.addCustomCommand(0, [&] {
        renderer.pushModelView(layer);
        // Copied before the pops, because the stack is empty again once the callback returns.
        seen = renderer.modelView();
        gl::blendFunc(gl::ONE_MINUS_DST_ALPHA, gl::ONE);
        renderer.popModelView();
        renderer.popModelView(); // one too many: ignored
    });
    renderer.execute();
    EXPECT_EQ(seen, layer);
    EXPECT_EQ(renderer.modelViewDepth(), 0u);
    // No scene was started, so the callback is command 0. Its record shows the blend set within
    // the callback itself.
    EXPECT_EQ(renderer.commands()[0].glBlend, (BlendFunc{gl::ONE_MINUS_DST_ALPHA, gl::ONE}));
}

} // namespace
