/*
 * Checks sprites and what they are built from: frame and texture caches, placeholders, frame
 * animations, shapes, progress bars and recorded draw commands. Tests write small atlas or image
 * files under the harness's writable folder, load them through the shared caches and read the
 * results back from sprites, the log or the renderer. Caches, director and file settings are
 * shared objects, so each test builds its own harness before it touches them. Animations and draw
 * commands are checked after the harness has stepped frames.
 */
#include "engine/nodes/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/nodes/Animation.h"
#include "engine/nodes/Frame.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/ProgressFill.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/ShaderState.h"
#include "engine/nodes/ShapeNode.h"
#include "engine/nodes/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/testkit/Harness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace engine;

// A format 2 sheet. The head's source size, 32 by 44, differs from its 30 by 40 rectangle, so a
// test can tell which one becomes a sprite's content size. The metadata carries the texture's name
// and size, and the tests using this sheet write no image file.
const char* kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>zombie_head.png</key>
        <dict>
            <key>frame</key><string>{{2,4},{30,40}}</string>
            <key>offset</key><string>{1,-2}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{0,0},{30,40}}</string>
            <key>sourceSize</key><string>{32,44}</string>
        </dict>
        <key>zombie_arm.png</key>
        <dict>
            <key>frame</key><string>{{40,4},{10,20}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><true/>
            <key>sourceSize</key><string>{10,20}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>size</key><string>{256,128}</string>
        <key>textureFileName</key><string>zombies.png</string>
    </dict>
</dict>
</plist>
)";

// Format 3 uses other keys for the same facts and lets a frame list aliases. Its metadata names no
// texture, so the name has to come from the atlas file: coins.plist gives coins.png.
const char* kFormat3 = R"(<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>coin.png</key><dict>
    <key>aliases</key><array><string>coin_alias.png</string></array>
    <key>spriteOffset</key><string>{0,0}</string>
    <key>spriteSize</key><string>{16,16}</string>
    <key>spriteSourceSize</key><string>{20,20}</string>
    <key>textureRect</key><string>{{8,8},{16,16}}</string>
    <key>textureRotated</key><true/>
  </dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>3</integer></dict>
</dict></plist>)";

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override { harness = std::make_unique<Harness>(); }
    void TearDown() override { harness.reset(); }

    // Writes a fixture under the asset root and makes it the search root.
    void asset(const std::string& name, const std::string& text) {
        std::string root = harness->writableFolder() + "assets/";
        // Names may hold folders, as in sheets/zombies.plist; without the parent folder the stream
        // would fail to open and write nothing, silently.
        std::filesystem::create_directories(std::filesystem::path(root + name).parent_path());
        // Binary mode keeps the bytes as given, which the image headers with their carriage
        // returns and newlines need. The stream is a temporary, so the file is flushed and closed
        // at the end of this statement, before the engine reads it.
        std::ofstream(root + name, std::ios::binary) << text;
        Files::shared().setAssetRoot(root);
        Files::shared().setSearchPaths({});
    }
    // Runs a scene holding the node for one frame.
    Scene* show(Node* node) {
        Scene* scene = Scene::create();
        scene->addChild(node);
        Director::shared().start(scene);
        harness->step();
        return scene;
    }

    std::unique_ptr<Harness> harness;
};

TEST_F(SpriteTest, AtlasFramesAreFoundByNameWithTheirRectangles) {
    asset("sheets/zombies.plist", kFormat2);
    asset("coins.plist", kFormat3);
    FrameCache& cache = FrameCache::shared();
    ASSERT_TRUE(cache.loadAtlas("sheets/zombies.plist"));
    ASSERT_TRUE(cache.loadAtlas("coins.plist"));

    Frame* head = cache.find("zombie_head.png");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->rect(), Rect(2, 4, 30, 40));
    EXPECT_EQ(head->offset(), Vec2(1, -2));
    EXPECT_EQ(head->originalSize(), Size(32, 44));
    EXPECT_FALSE(head->rotated());
    EXPECT_EQ(head->atlas(), "sheets/zombies.plist");
    // The metadata says only zombies.png; the atlas's folder is put in front of it. The size, too,
    // comes from the metadata.
    ASSERT_NE(head->texture(), nullptr);
    EXPECT_EQ(head->texture()->name(), "sheets/zombies.png"); // beside its atlas
    EXPECT_EQ(head->texture()->pixelSize(), Size(256, 128));
    EXPECT_TRUE(cache.find("zombie_arm.png")->rotated());

    Frame* coin = cache.find("coin.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->rect(), Rect(8, 8, 16, 16));
    EXPECT_EQ(coin->originalSize(), Size(20, 20));
    EXPECT_TRUE(coin->rotated());
    // An alias leads to the very same frame object, not to a copy, hence the pointer comparison.
    EXPECT_EQ(cache.find("coin_alias.png"), coin);
    EXPECT_EQ(coin->texture()->name(), "coins.png");

    Sprite* sprite = Sprite::createWithFrameName("zombie_head.png");
    ASSERT_NE(sprite, nullptr);
    // The content size is the source size, 32 by 44, and not the packed 30 by 40, which remains
    // available as the texture rectangle.
    EXPECT_EQ(sprite->contentSize(), Size(32, 44));
    EXPECT_EQ(sprite->textureRect(), Rect(2, 4, 30, 40));
    EXPECT_EQ(sprite->texture(), head->texture());
    EXPECT_FALSE(sprite->isPlaceholder());

    // One atlas goes, the other stays.
    cache.removeAtlas("sheets/zombies.plist");
    EXPECT_FALSE(cache.has("zombie_head.png"));
    EXPECT_TRUE(cache.has("coin.png"));
    EXPECT_EQ(sprite->frame()->name(), "zombie_head.png"); // the sprite keeps its own reference
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(SpriteTest, ContentScaleTurnsAtlasPixelsIntoPoints) {
    asset("hd.plist", kFormat2);
    // Atlas numbers are pixels and frames hold points, so the factor divides them: {{2,4},{30,40}}
    // becomes 1, 2, 15, 20 and the source size 32 by 44 becomes 16 by 22. It is set before the
    // load, so it is in force whenever the conversion happens.
    Director::shared().setContentScaleFactor(2);
    ASSERT_TRUE(FrameCache::shared().loadAtlas("hd.plist"));
    Frame* head = FrameCache::shared().find("zombie_head.png");
    EXPECT_EQ(head->rect(), Rect(1, 2, 15, 20));
    EXPECT_EQ(head->originalSize(), Size(16, 22));
}

TEST_F(SpriteTest, MalformedAtlasesAreLoggedAndAddNothing) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Loading is all or nothing. In badrect.plist the good ok.png comes before bad.png, so a
    // loader that registered frames while still reading would leave one behind and fail the size
    // check. The cache is not cleared between rows, so such a leftover would fail the later rows
    // as well.
    const Case cases[] = {
        {"notxml.plist", "<plist><dict><key>frames</key>"},
        {"noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"framesarray.plist", "<plist><dict><key>frames</key><array/></dict></plist>"},
        {"badrect.plist", "<plist><dict><key>frames</key><dict><key>ok.png</key><dict><key>frame</key>"
                          "<string>{{0,0},{4,4}}</string></dict><key>bad.png</key><dict><key>frame</key>"
                          "<string>{{0,0},{a,4}}</string></dict></dict></dict></plist>"},
        {"negative.plist", "<plist><dict><key>frames</key><dict><key>n.png</key><dict><key>frame</key>"
                           "<string>{{0,0},{-4,4}}</string></dict></dict></dict></plist>"},
        {"format.plist", "<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>format</key>"
                         "<integer>9</integer></dict></dict></plist>"},
        {"keyless.plist", "<plist><dict><string>x</string></dict></plist>"},
        {"rootarray.plist", "<plist><array/></plist>"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        asset(c.name, c.text);
        EXPECT_FALSE(FrameCache::shared().loadAtlas(c.name)) << c.name;
        EXPECT_TRUE(log.contains(std::string("atlas \"") + c.name + "\" is malformed")) << c.name;
        EXPECT_EQ(FrameCache::shared().size(), 0u) << c.name;
        EXPECT_FALSE(FrameCache::shared().hasAtlas(c.name)) << c.name;
    }
    testing_support::LogCapture log;
    // A file that does not exist is reported as not found, which keeps it apart from one that
    // exists but is malformed.
    EXPECT_FALSE(FrameCache::shared().loadAtlas("absent.plist"));
    EXPECT_TRUE(log.contains("atlas \"absent.plist\" not found"));
}

// The fixture's default harness is lenient: an unknown name yields a sprite with a square
// placeholder that still answers with the requested name. Log and missing list take a name once,
// so the second sprite for gone.png adds nothing.
TEST_F(SpriteTest, LenientLookupsGiveAPlaceholderLoggedOncePerName) {
    testing_support::LogCapture log;
    Sprite* a = Sprite::createWithFrameName("gone.png");
    Sprite* b = Sprite::createWithFrameName("gone.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->contentSize(), Size(FrameCache::kPlaceholderSize, FrameCache::kPlaceholderSize));
    EXPECT_EQ(a->frameName(), "gone.png");
    EXPECT_EQ(log.count("sprite frame \"gone.png\" not found"), 1);
    EXPECT_FALSE(FrameCache::shared().has("gone.png")); // existence checks stay honest
    EXPECT_EQ(FrameCache::shared().missingNames(), std::vector<std::string>{"gone.png"});
    EXPECT_NE(Sprite::createWithFile("world_map_1.jpg"), nullptr);

    // Every name once, in order of the first request, each with its own placeholder kept across requests.
    FrameCache& cache = FrameCache::shared();
    Frame* other = cache.frame("other.png");
    EXPECT_EQ(cache.frame("gone.png"), cache.frame("gone.png"));
    EXPECT_EQ(cache.frame("other.png"), other);
    EXPECT_NE(other, cache.frame("gone.png"));
    EXPECT_EQ(cache.missingNames(), (std::vector<std::string>{"gone.png", "world_map_1.jpg", "other.png"}));
    EXPECT_EQ(log.count("sprite frame \"gone.png\" not found"), 1);

    // A reset forgets them: the next request is recorded and logged afresh.
    cache.reset();
    EXPECT_TRUE(cache.missingNames().empty());
    EXPECT_NE(cache.frame("gone.png"), nullptr);
    EXPECT_EQ(cache.missingNames(), std::vector<std::string>{"gone.png"});
    // The capture spans the whole test, so the count is 2: one message from before the reset and
    // one from after it.
    EXPECT_EQ(log.count("sprite frame \"gone.png\" not found"), 2);
}

// Does without the fixture because strictness is part of the configuration a harness is built
// from, and the fixture builds a default one. In strict mode a missing name gives null, yet it is
// still logged and listed.
TEST(SpriteStrictTest, StrictLookupsFailAsTheEngineWould) {
    HarnessConfig config;
    config.strictAssets = true;
    Harness harness(config);
    testing_support::LogCapture log;
    EXPECT_EQ(FrameCache::shared().frame("gone.png"), nullptr);
    EXPECT_EQ(Sprite::createWithFrameName("gone.png"), nullptr);
    EXPECT_EQ(Sprite::createWithFile("world_map_1.jpg"), nullptr);
    Sprite* sprite = Sprite::create();
    FrameCache::shared().registerFrame("here.png", Size(12, 34));
    ASSERT_TRUE(sprite->setFrame(std::string("here.png")));
    // A failed change leaves the sprite as it was: name and size still come from here.png.
    EXPECT_FALSE(sprite->setFrame(std::string("gone.png")));
    EXPECT_EQ(sprite->frameName(), "here.png");
    EXPECT_EQ(sprite->contentSize(), Size(12, 34));
    EXPECT_EQ(FrameCache::shared().missingNames(), (std::vector<std::string>{"gone.png", "world_map_1.jpg"}));
    EXPECT_TRUE(log.contains("sprite frame \"gone.png\" not found"));
}

TEST_F(SpriteTest, ImageFilesGiveTheirSizeFromTheHeader) {
    // The length is passed because the data holds zero bytes, where construction from a plain C
    // string would stop. The 24 bytes end right after width and height (0x12c is 300, 0xc8 is
    // 200), so the size must be found without any image data.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\xc8", 24);
    // SOI, an APP0 segment of 4 bytes, then SOF0: precision 8, height 0x0100, width 0x0200.
    std::string jpeg("\xff\xd8\xff\xe0\0\x04\0\0\xff\xc0\0\x11\x08\x01\0\x02\0", 17);
    asset("world_map_1.png", png);
    asset("world_map_2.jpg", jpeg);
    // Too short to hold a size, so loading the texture gives null and a sprite made from it falls
    // back to a placeholder.
    asset("broken.png", "\x89PNG");
    Sprite* a = Sprite::createWithFile("world_map_1.png");
    Sprite* b = Sprite::createWithFile("world_map_2.jpg");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->contentSize(), Size(300, 200));
    EXPECT_EQ(b->contentSize(), Size(512, 256));
    EXPECT_EQ(a->frameName(), "world_map_1.png");
    EXPECT_EQ(TextureCache::shared().find("world_map_1.png")->pixelSize(), Size(300, 200));
    EXPECT_EQ(TextureCache::shared().load("broken.png"), nullptr);
    EXPECT_TRUE(Sprite::createWithFile("broken.png")->isPlaceholder()); // lenient stand-in
}

// Purging drops entries nothing uses any more. The head is held by a sprite in the running scene
// and its texture is needed with it, while the arm and loose.png have no user. A raw pointer such
// as loose does not keep its texture, so it must not be read after the purge.
TEST_F(SpriteTest, PurgeKeepsWhatSpritesOnScreenUse) {
    asset("sheet.plist", kFormat2);
    ASSERT_TRUE(FrameCache::shared().loadAtlas("sheet.plist"));
    Texture* loose = TextureCache::shared().loadOrDescribe("loose.png", Size(8, 8));
    ASSERT_NE(loose, nullptr);
    show(Sprite::createWithFrameName("zombie_head.png"));

    Director::shared().purgeCaches();
    EXPECT_TRUE(FrameCache::shared().has("zombie_head.png"));
    EXPECT_FALSE(FrameCache::shared().has("zombie_arm.png"));
    EXPECT_NE(TextureCache::shared().find("zombies.png"), nullptr);
    EXPECT_EQ(TextureCache::shared().find("loose.png"), nullptr);
    // Part of the atlas went: asking for it again reads it again.
    EXPECT_FALSE(FrameCache::shared().hasAtlas("sheet.plist"));
    ASSERT_TRUE(FrameCache::shared().loadAtlas("sheet.plist"));
    EXPECT_TRUE(FrameCache::shared().has("zombie_arm.png"));
}

// A described image that does not ship stands in at its size, also after a purge; strict mode still refuses it.
TEST_F(SpriteTest, DescribedMissingImagesStandInAtTheirSize) {
    TextureCache::shared().describe("strip_piece.jpg", Size(1024, 768));
    // The purge comes between the description and the first use, so the described size has to
    // outlive the cached textures.
    Director::shared().purgeCaches();
    Sprite* piece = Sprite::createWithFile("strip_piece.jpg");
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->isPlaceholder());
    EXPECT_EQ(piece->contentSize(), Size(1024, 768));
    EXPECT_EQ(Sprite::createWithFile("undescribed.jpg")->contentSize(),
              Size(FrameCache::kPlaceholderSize, FrameCache::kPlaceholderSize));
    TextureCache::shared().describe("other_piece.jpg", Size(256, 768));
    FrameCache::shared().setStrict(true);
    EXPECT_EQ(Sprite::createWithFile("other_piece.jpg"), nullptr);
}

// Described art is art a device has: asked whether it exists, the cache says yes (in lenient mode), with a
// placeholder of its size; art nobody described stays missing for such questions.
TEST_F(SpriteTest, DescribedFramesExistForEveryLookupInLenientMode) {
    FrameCache& frames = FrameCache::shared();
    TextureCache::shared().describe("panel_1.png", Size(24, 24));
    EXPECT_FALSE(frames.has("panel_2.png"));
    ASSERT_TRUE(frames.has("panel_1.png"));
    Frame* found = frames.find("panel_1.png");
    EXPECT_TRUE(found->isPlaceholder());
    EXPECT_EQ(found->originalSize(), Size(24, 24));
    EXPECT_EQ(frames.frame("panel_1.png"), found) << "one stand-in for every lookup";
    // The lookups above already handed out a placeholder, yet after the switch to strict the name
    // no longer counts as existing.
    frames.setStrict(true);
    EXPECT_FALSE(frames.has("panel_1.png"));
}

TEST_F(SpriteTest, FrameAnimationsStepThroughTheirFramesAndKeepTheLast) {
    for (const char* name : {"walk_0.png", "walk_1.png", "walk_2.png", "stand.png"})
        FrameCache::shared().registerFrame(name, Size(10, 10));
    Sprite* sprite = Sprite::createWithFrameName("stand.png");
    show(sprite);
    Animation* walk = Animation::createWithFrameNames({"walk_0.png", "walk_1.png", "walk_2.png"}, 0.1f);
    EXPECT_FLOAT_EQ(walk->duration(), 0.3f);
    sprite->run(act::animate(walk));
    std::vector<std::string> seen;
    // 24 steps of 1/60 s make 0.4 s, past the animation's 0.3 s. A name is stored only when it
    // changes, and stand.png is not expected, so walk_0.png has to show from the first step on. At
    // the end the last frame stays and the action is gone.
    for (int i = 0; i < 24; ++i) {
        harness->step(1.0f / 60);
        if (seen.empty() || seen.back() != sprite->frameName()) seen.push_back(sprite->frameName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"walk_0.png", "walk_1.png", "walk_2.png"}));
    EXPECT_EQ(sprite->runningActionCount(), 0u);

    // Forever repeats.
    Animation* loop = Animation::createWithFrameNames({"walk_0.png", "walk_1.png"}, 0.05f);
    Action* forever = sprite->run(act::forever(act::animate(loop)));
    int changes = 0;
    std::string last = sprite->frameName();
    // One second at 0.05 s a frame allows about 20 changes. The bound of 15 leaves room for
    // rounding and still proves the repeat, as a single pass would give two changes at most.
    for (int i = 0; i < 60; ++i) {
        harness->step(1.0f / 60);
        if (sprite->frameName() != last) ++changes;
        last = sprite->frameName();
    }
    EXPECT_GE(changes, 15);
    // Stopped by hand: it would not finish by itself and would go on replacing the frame in the
    // next part.
    sprite->stopAction(forever);

    // Restoring gives the first frame back at the end.
    sprite->setFrame(std::string("stand.png"));
    Animation* once = Animation::createWithFrameNames({"walk_1.png", "walk_2.png"}, 0.05f);
    // The frame to restore is the one showing when the animation starts, here stand.png. The pass
    // takes 2 times 0.05 s, or six steps, so the 11 steps below go past its end.
    once->setRestoreOriginalFrame(true);
    sprite->run(act::animate(once));
    harness->step(1.0f / 60);
    EXPECT_EQ(sprite->frameName(), "walk_1.png");
    harness->stepFrames(10);
    EXPECT_EQ(sprite->frameName(), "stand.png");
}

// A loop takes 0.15 s, so 2^30 loops last about 161 million seconds and one step is only about
// 1e-10 of the whole. The frames must still change on time.
TEST_F(SpriteTest, AnimationsWithVeryManyLoopsStepThroughTheirFrames) {
    for (const char* name : {"walk_0.png", "walk_1.png", "walk_2.png", "stand.png"})
        FrameCache::shared().registerFrame(name, Size(10, 10));
    for (unsigned loops : {1u << 30, kRepeatForever}) {
        Sprite* sprite = Sprite::createWithFrameName("stand.png");
        show(sprite);
        Animation* walk = Animation::createWithFrameNames({"walk_0.png", "walk_1.png", "walk_2.png"}, 0.05f, loops);
        sprite->run(act::animate(walk));
        std::vector<std::string> seen;
        // Eight steps are 0.133 s, still inside the first loop; a ninth would reach 0.15 s, where
        // walk_0.png may come round again.
        for (int i = 0; i < 8; ++i) {
            harness->step(1.0f / 60);
            if (seen.empty() || seen.back() != sprite->frameName()) seen.push_back(sprite->frameName());
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"walk_0.png", "walk_1.png", "walk_2.png"})) << loops;
        sprite->stopAllActions();
    }
}

TEST_F(SpriteTest, LookAndDrawingStateAreRecorded) {
    FrameCache::shared().registerFrame("sky.png", Size(100, 50));
    Sprite* sky = Sprite::createWithFrameName("sky.png");
    sky->setBlend(BlendFunc::DISABLE);
    sky->setFlippedX(true);
    ShaderProgram* program = ShaderProgram::createWithFragment("void main() {}");
    ShaderState* tint = ShaderState::create(program);
    tint->setUniform("tintColor", Vec4(0.5f, 0, 0, 1));
    sky->setShaderState(tint);
    Sprite* empty = Sprite::create();

    ShapeNode* shape = ShapeNode::create();
    shape->drawPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, Color4F(0, 0, 1, 0.5f));
    shape->drawPolygon({{0, 0}, {1, 1}}, Color4F::RED); // too few corners: nothing
    // Set before drawRect, whose outline takes this width: it is read back below as borderWidth 2.
    // The rectangle has index 1 there because the two-corner polygon was not stored.
    shape->setLineWidth(2);
    shape->drawRect({0, 0}, {20, 20}, Color4F::RED);
    shape->setBlend(BlendFunc{gl::ONE_MINUS_DST_ALPHA, gl::ONE});

    Scene* scene = Scene::create();
    scene->addChild(sky);
    scene->addChild(empty);
    scene->addChild(shape);
    Director::shared().start(scene);
    harness->step();

    EXPECT_EQ(sky->contentSize(), Size(100, 50)); // flipping keeps the size
    EXPECT_EQ(tint->uniform("tintColor"), Vec4(0.5f, 0, 0, 1));
    EXPECT_EQ(program->vertexSource(), ShaderProgram::kPositionTextureColourNoMvp);
    ASSERT_EQ(shape->primitives().size(), 2u);
    EXPECT_EQ(shape->primitives()[1].borderWidth, 2.f);

    std::vector<const Node*> drawn;
    BlendFunc skyBlend, shapeBlend;
    // Blend modes are read from what the stepped frame recorded. Commands are matched to nodes by
    // pointer, so the drawing order does not matter.
    for (const auto& command : Director::shared().renderer().commands()) {
        drawn.push_back(command.node);
        if (command.node == sky) skyBlend = command.blend;
        if (command.node == shape) shapeBlend = command.blend;
    }
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), empty), 0); // an empty sprite draws nothing
    EXPECT_EQ(skyBlend, BlendFunc::DISABLE);
    EXPECT_EQ(shapeBlend, (BlendFunc{gl::ONE_MINUS_DST_ALPHA, gl::ONE}));
}

TEST_F(SpriteTest, ProgressFillsClampAndShowTheirPart) {
    FrameCache::shared().registerFrame("bar.png", Size(200, 20));
    ProgressFill* bar = ProgressFill::create(Sprite::createWithFrameName("bar.png"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->contentSize(), Size(200, 20));
    bar->setType(ProgressFill::Type::Bar);
    // An x of 0 pins the fill to the left edge, and the change rate (1, 0) lets only the width
    // follow the percentage: 25% of 200 is 50, at the full height of 20.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(25);
    EXPECT_EQ(bar->barRect(), Rect(0, 0, 50, 20));
    bar->setPercentage(140);
    EXPECT_EQ(bar->percentage(), 100.f);
    bar->setPercentage(-3);
    EXPECT_EQ(bar->percentage(), 0.f);
    EXPECT_EQ(ProgressFill::create(nullptr), nullptr);
}

} // namespace

// Can use the fixture from the unnamed namespace because both are in one source file. The first
// polygon has five corners and a white outline of width 1, so anything left over after the clear
// would show in the plainer shapes drawn next.
TEST_F(SpriteTest, ShapeNodeRedrawnAfterClearKeepsOnlyTheNewPrimitives) {
    ShapeNode* shape = ShapeNode::create();
    shape->drawPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {-5, 5}}, Color4F::RED, 1, Color4F::WHITE);
    shape->drawLine({0, 0}, {3, 3}, Color4F::RED);
    shape->clear();
    EXPECT_TRUE(shape->primitives().empty());
    // The recycled storage of the polygon must not leak its corners or outline into what is drawn next.
    shape->drawDot({1, 2}, 4, Color4F::BLACK);
    // No outline is passed, so a border width of 0 and a fully transparent border colour are
    // expected.
    shape->drawPolygon({{0, 0}, {1, 0}, {1, 1}}, Color4F(0, 0, 1, 1));
    shape->drawSolidRect({0, 0}, {2, 2}, Color4F::WHITE);
    const auto& p = shape->primitives();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].kind, ShapeNode::Primitive::Kind::Dot);
    EXPECT_EQ(p[0].points, std::vector<Vec2>({{1, 2}}));
    // A dot has one point and keeps its size argument, 4, in borderWidth.
    EXPECT_EQ(p[0].borderWidth, 4.f);
    EXPECT_EQ(p[1].kind, ShapeNode::Primitive::Kind::Polygon);
    EXPECT_EQ(p[1].points.size(), 3u);
    EXPECT_EQ(p[1].borderWidth, 0.f);
    EXPECT_EQ(p[1].border, Color4F(0, 0, 0, 0));
    EXPECT_EQ(p[2].kind, ShapeNode::Primitive::Kind::SolidRect);
    EXPECT_EQ(p[2].points, std::vector<Vec2>({{0, 0}, {2, 2}}));
}
