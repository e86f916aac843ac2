// Counts of frames that must pass a number before something happens: at 60 fps the frame ratio is a hair above 1,
// and "more than N frames" must still land on the frame after the Nth, for every loose item, trap and net.

#include "tests/weapons/WeaponsFixture.h"

#include "app/FPSManager.h"
#include "engine/nodes/FrameCache.h"
#include "weapons/CapturingNet.h"
#include "weapons/GraphicItem.h"
#include "weapons/PickableCoin.h"
#include "weapons/PickableItemsInfo.h"
#include "weapons/ThrownZombieWeapon.h"
#include "weapons/TrapFlyingNormal.h"
#include "weapons/TrapNormal.h"

#include <functional>

namespace {

// Gives the cases one weightless world and a running frame-time filter, so that objects change by
// their counters and not by falling.
class FrameLimits : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        engine::FrameCache::shared().registerFrame("crate.png", engine::Size(32, 16));
        world.SetGravity(b2Vec2(0, 0)); // nothing lands or moves by itself
        FPSManager::sharedManager(); // the frame-time filter runs from here on
        harness.stepFrames(5);
    }
    std::shared_ptr<engine::Sprite> sprite() { return GNUtils::createSprite("crate.png"); }
    // Returns the node so that a case can create and add it in one expression; a failed creation
    // is reported but not added.
    template <typename T> std::shared_ptr<T> added(const std::shared_ptr<T>& node) {
        EXPECT_TRUE(node);
        if (node) middle->addChild(node.get());
        return node;
    }
};

} // namespace

TEST_F(FrameLimits, ACountThatMustExceedNFramesLandsOnTheFrameAfterTheNth) {
    // The test means nothing without this. At a ratio of 1.0001, 300 frames add up to 300.03, so a
    // plain comparison with 300 would already hold after the 300th frame instead of the 301st.
    ASSERT_GT(FPSManager::sharedManager()->FPSRatio(), 1.0f);
    // make() builds the object when its case runs, not when the table is filled, and the check it
    // returns keeps the object alive by capturing it. The net is captured by reference instead,
    // because the test still needs it at the end.
    struct Case {
        const char* name;
        int frames;
        // Makes the object and answers whether the awaited change has happened; `frame` advances one frame.
        std::function<std::function<bool()>()> make;
        std::function<void()> frame;
    };
    const std::function<void()> huntFrame = [this] { frame(); };
    std::shared_ptr<CapturingNet> net;
    const Case cases[] = {
        {"a loose item that never lands finishes after 300 frames", 300,
         [this] {
             // All cases share one world and earlier objects may still be in it, so each starts at
             // its own x, thousands of pixels from the others.
             auto item = added(GraphicItem::createWithWorld(&world, sprite(), engine::Vec2(1, 1), engine::Vec2(0, 0), 0,
                                                            b2Vec2(0, 0), 0, 0.4f, 1, false, false, false, 0));
             return [item] { return item->_isFinished; };
         },
         huntFrame},
        {"a fallen coin lands once its age exceeds 10", 10,
         [this] {
             auto coin = added(PickableCoin::createWithWorld(&world, PickableItemsInfo::createWithPickableCoin(5),
                                                             engine::Vec2(3000, 0), b2Vec2(0, 0), true));
             coin->_dropPosition = engine::Vec2(3000, 100); // already well below its drop
             return [coin] { return coin->_isFinished; };
         },
         huntFrame},
        {"dynamite goes off once its age exceeds its fuse", 60,
         [this] {
             auto stick = added(ThrownZombieWeapon::createWithWorld(&world, ThrownWeaponTypeDynamite, sprite(),
                                                                    engine::Vec2(6000, 0), 0, b2Vec2(0, 0), 0));
             stick->_fuse = 60;
             return [stick] { return stick->_isFinished; };
         },
         huntFrame},
        {"a jaw trap at rest arms after more than 10 frames", 10,
         [this] {
             auto trap = TrapNormal::createWithWorld(&world, engine::Vec2(9000, 0), true, false, 0);
             middle->addChild(trap.get(), 8);
             // Rest is part of the arming condition, so every body in the world is stopped before
             // the count starts.
             for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
                 b->SetLinearVelocity(b2Vec2(0, 0));
                 b->SetAngularVelocity(0);
             }
             return [trap] { return trap->_armed; };
         },
         huntFrame},
        {"a freshly armed jaw trap's plate is live after more than 6 frames", 6,
         [this] {
             auto trap = TrapNormal::createWithWorld(&world, engine::Vec2(18000, 0), true, false, 0);
             middle->addChild(trap.get(), 8);
             // Armed by hand, so the six frames count from here and the wait for rest plays no
             // part.
             trap->armTrap();
             return [trap] { return trap->isTrapFullyOpened(); };
         },
         huntFrame},
        {"a mine that cannot reach its hover point patrols once its age exceeds 120", 120,
         [this] {
             auto mine = TrapFlyingNormal::createWithWorld(&world, engine::Vec2(12000, 0), true,
                                                           engine::Rect(-20000, -20000, 40000, 40000), false, 0);
             middle->addChild(mine.get(), 8);
             // Nearly 100000 pixels away, too far to reach in 121 frames, so the age has to start
             // the patrol.
             mine->_hoverPoint = engine::Vec2(12000, 100000);
             return [mine] { return mine->_patrolling; };
         },
         huntFrame},
        {"a landed empty net is ready for pick-up after lying still more than 20 frames", 20,
         [this, &net] {
             net = CapturingNet::createWithWorld(&world, engine::Vec2(15000, 0), 0, 0, false, 0);
             middle->addBatchNodeItem(net, 12);
             for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
                 b->SetLinearVelocity(b2Vec2(0, 0));
                 b->SetAngularVelocity(0);
             }
             // Landing is set by hand because nothing falls here. The extra frame lets the net
             // record where it lies; without it the first counted frame could compare with an old
             // position and restart the count. Clearing _stillTime then drops whatever that frame
             // added.
             net->_landed = true;
             frame(); // takes its place as the last position
             net->_stillTime = 0;
             return [&net] { return net->_readyForPickUp; };
         },
         huntFrame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto happened = c.make();
        // Both sides of the limit are checked: the coin, with 10, must still be waiting after 10
        // frames and be done after the 11th.
        for (int i = 0; i < c.frames; ++i) c.frame();
        EXPECT_FALSE(happened()) << "after " << c.frames << " frames";
        c.frame();
        EXPECT_TRUE(happened()) << "on the next frame";
    }
    if (net) net->removeBodies();
}
