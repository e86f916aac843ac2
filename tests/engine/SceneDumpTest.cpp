/*
 * Builds a small scene that touches many node properties and compares its text dump with a golden
 * string, character by character. The tree is started and stepped once by zero seconds, so nodes
 * have entered but no action or timer has moved anything. A change to the dump's format, field
 * order or number style means updating the golden text.
 */
#include "engine/debugdraw/SceneDump.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/ProgressFill.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testkit/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(SceneDumpTest, ASmallTreeDumpsToItsGoldenText) {
    Harness harness;
    FrameCache::shared().registerFrame("kiosk_bg.png", Size(480, 320));
    FrameCache::shared().registerFrame("coin.png", Size(16, 16));

    Scene* scene = Scene::create();
    Node* layer = Node::create();
    layer->setName("hud");
    layer->setTag(7);
    scene->addChild(layer, 2);
    Sprite* bg = Sprite::createWithFrameName("kiosk_bg.png");
    bg->setPosition(240, 160);
    // The blend mode has no field in the golden text, so setting it must leave the sprite's line
    // unchanged.
    bg->setBlend(BlendFunc::DISABLE);
    // Added after the layer but dumped before it, since children are listed by z: -1, then 2.
    scene->addChild(bg, -1);
    Sprite* coin = Sprite::createWithFrameName("coin.png");
    coin->setPosition(10.5f, -3.25f);
    coin->setScale(-1, 2);
    coin->setRotation(45);
    coin->setOpacity(128);
    coin->setColour(Color3B(255, 0, 0));
    coin->setFlippedX(true);
    coin->setVisible(false);
    layer->addChild(coin, 1, 3);
    Label* cash = Label::createWithTTF("Cash \"50\"", "fonts/Roboto-Bold.ttf", 20);
    cash->setAnchorPoint(Vec2(0, 0.5f));
    cash->setSkewX(6);
    layer->addChild(cash, 0, 4);
    Action* spin = act::forever(act::rotateBy(1, 360));
    // The dump identifies a running action by its tag, here as actions=[11].
    spin->setTag(11);
    coin->run(spin);
    coin->every("blink", 0.5f, [](float) {});
    cash->after("count", 2, [](float) {});
    // Scheduled after "count", yet the frame update is listed first, as "update".
    cash->scheduleFrameUpdate();
    // No frame is registered under this name; the golden text expects a size of 64x64 and the name
    // still printed.
    ProgressFill* ring = ProgressFill::create(Sprite::createWithFrameName("missing_ring.png"));
    ring->setPercentage(37.5f);
    layer->addChild(ring);

    Director::shared().start(scene);
    harness.step(0); // enter; nothing moves

    // Each level indents by two spaces. Name, skew, flipX, actions and timers appear just on the
    // nodes that have them, and quotes inside text are escaped. Under the layer, the two z 0
    // children keep the order they were added in, and the coin with z 1 comes last although it was
    // added first.
    const char* golden =
        "Scene tag=-1 z=0 pos=(0,0) anchor=(0.5,0.5) ignoreAnchor size=(1280,720) scale=(1,1) rot=0 visible=1 "
        "opacity=255 colour=(255,255,255)\n"
        "  Sprite tag=-1 z=-1 pos=(240,160) anchor=(0.5,0.5) size=(480,320) scale=(1,1) rot=0 visible=1 opacity=255 "
        "colour=(255,255,255) frame=\"kiosk_bg.png\"\n"
        "  Node tag=7 name=\"hud\" z=2 pos=(0,0) anchor=(0,0) size=(0,0) scale=(1,1) rot=0 visible=1 opacity=255 "
        "colour=(255,255,255)\n"
        "    Label tag=4 z=0 pos=(0,0) anchor=(0,0.5) size=(90,24) scale=(1,1) rot=0 skew=(6,0) visible=1 opacity=255 "
        "colour=(255,255,255) text=\"Cash \\\"50\\\"\" font=\"fonts/Roboto-Bold.ttf\" timers=[update,count]\n"
        "    ProgressFill tag=-1 z=0 pos=(0,0) anchor=(0.5,0.5) size=(64,64) scale=(1,1) rot=0 visible=1 opacity=255 "
        "colour=(255,255,255) fill=radial percent=37.5 frame=\"missing_ring.png\"\n"
        "    Sprite tag=3 z=1 pos=(10.5,-3.25) anchor=(0.5,0.5) size=(16,16) scale=(-1,2) rot=45 visible=0 opacity=128 "
        "colour=(255,0,0) frame=\"coin.png\" flipX actions=[11] timers=[blink]\n";
    EXPECT_EQ(dumpTree(scene), golden);
    EXPECT_EQ(dumpTree(nullptr), "");
}

} // namespace
