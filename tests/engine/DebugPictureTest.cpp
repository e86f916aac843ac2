/*
 * Paints small scenes into an Image without a window and checks single pixels, whole PNG files and
 * the text fitting used for names. The picture tests share a fixture that starts a scene at two
 * pixels a point. They add nodes to it, call renderPicture() and sample the result in design
 * points through at(), or in pixels directly. Image rows count from the bottom, while a PNG file
 * stores the top row first, so the encoder and decoder tests watch that flip. One larger tree is
 * compared byte for byte with a stored golden file.
 */
#include "engine/debugdraw/DebugPicture.h"
#include "engine/debugdraw/Canvas.h"
#include "engine/debugdraw/Glyphs.h"
#include "engine/debugdraw/PngFile.h"
#include "engine/director/Director.h"
#include "engine/director/GlView.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ProgressFill.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/ShapeNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using namespace engine;

// What a pixel holds where nothing was drawn.
const Rgb kBlack{0, 0, 0};

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, so a missing golden shows up as a failed comparison.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Queues line drawings in its own transform, as the hunt's physics drawing does.
class DebugLines : public Node {
public:
    static DebugLines* create() {
        auto* node = new DebugLines();
        node->init();
        node->autorelease();
        return node;
    }
    // Queues a command instead of drawing at once: the lambda runs when the renderer executes its
    // queue, after visit() has returned. The world matrix is therefore captured by value, while
    // the renderer is held by reference and must outlive the queued command.
    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t flags) override {
        Node::visit(renderer, parentTransform, flags);
        Mat4 world = parentTransform * localToParent();
        renderer.addCustomCommand(0, [&renderer, world] {
            // Needs its matching pop below, or primitives recorded by later commands would inherit
            // this node's transform.
            renderer.pushModelView(world);
            renderer.drawDebugSegment(Vec2(0, 0), Vec2(30, 10), Color4F(0, 1, 0, 1));
            const Vec2 box[4] = {{0, 15}, {10, 15}, {10, 25}, {0, 25}};
            // The same box twice: a half-transparent fill first, then its opaque outline on top.
            renderer.drawDebugPolygon(box, 4, Color4F(0.5f, 0.5f, 1, 0.5f), true);
            renderer.drawDebugPolygon(box, 4, Color4F(0.5f, 0.5f, 1, 1), false);
            renderer.drawDebugCircle(Vec2(22, 20), 5, Color4F(1, 1, 0, 1), false);
            renderer.drawDebugCircle(Vec2(22, 20), 2, Color4F(1, 0, 1, 1), true);
            renderer.drawDebugPoint(Vec2(30, 0), 3, Color4F(1, 1, 1, 1));
            renderer.popModelView();
        });
    }
};

// A 320 x 180 frame showing a 160 x 90 design: two picture pixels a point.
struct PictureTest : ::testing::Test {
    PictureTest() : harness(config()) {
        // The frame is 180 pixels high for 90 points, a scale of 2, and 320 / 2 gives exactly the
        // design width of 160. The tests' pixel arithmetic rests on this factor.
        Director::shared().glView()->setDesignResolution(160, 90, ResolutionPolicy::FixedHeight);
        scene = Scene::create();
        Director::shared().start(scene);
        harness.step();
    }
    // Static because it is called in the constructor's initialiser list, before the harness member
    // exists.
    static HarnessConfig config() {
        HarnessConfig c;
        c.frameSize = Size(320, 180);
        return c;
    }
    // Registers the frame first, so that the sprite counts as known art and not as missing. The
    // position is the sprite's centre: at (30, 30) the default size covers x 10 to 50 and y 20 to
    // 40.
    Sprite* sprite(const std::string& frame, const Vec2& at, const Size& size = Size(40, 20)) {
        FrameCache::shared().registerFrame(frame, size);
        Sprite* s = Sprite::createWithFrameName(frame);
        s->setPosition(at);
        scene->addChild(s);
        return s;
    }
    // Pixel of a design point.
    Rgb at(const Image& image, float x, float y) const { return image.pixel(int(x * 2), int(y * 2)); }

    Harness harness;
    Scene* scene = nullptr;
};

// The golden tree: one of each kind of drawing, a clipped container and recorded line drawings.
void buildGoldenTree(Scene* scene) {
    // The nodes, their values and the order they are added in all shape the golden picture. After
    // a wanted change here the golden must be written again, see GAME_UPDATE_GOLDEN below.
    scene->addChild(LayerColor::create(Color4B(40, 40, 80, 255), 160, 30));
    FrameCache& frames = FrameCache::shared();
    frames.registerFrame("hero.png", Size(40, 24));
    frames.registerFrame("empty_badge.png", Size(30, 20));
    Sprite* hero = Sprite::createWithFrameName("hero.png");
    hero->setPosition(30, 60);
    scene->addChild(hero);
    Sprite* mirrored = Sprite::createWithFrameName("hero.png");
    mirrored->setPosition(80, 65);
    mirrored->setRotation(30);
    mirrored->setScaleX(-0.8f);
    mirrored->setOpacity(160);
    scene->addChild(mirrored);
    // This name is deliberately left out of the registrations above, so the golden also holds the
    // look of a missing frame.
    Sprite* missing = Sprite::createWithFrameName("not_shipped.png");
    missing->setPosition(130, 62);
    missing->setScale(0.5f);
    scene->addChild(missing);
    Sprite* empty = Sprite::createWithFrameName("empty_badge.png");
    empty->setPosition(20, 15);
    scene->addChild(empty);

    Label* label = Label::createWithSystemFont("Hi 42!", "DEFAULT", 10);
    label->setPosition(60, 15);
    label->setColour(Color3B(255, 220, 120));
    label->enableShadow(Color4B::BLACK, Size(1, -1));
    scene->addChild(label);

    ShapeNode* shape = ShapeNode::create();
    shape->drawPolygon({{100, 5}, {120, 5}, {110, 25}}, Color4F(0.2f, 0.6f, 1, 0.8f), 1, Color4F(1, 1, 1, 1));
    shape->drawLine({125, 5}, {155, 25}, Color4F(1, 0.5f, 0, 1));
    shape->drawDot({145, 10}, 3, Color4F(0, 1, 0.5f, 1));
    scene->addChild(shape);

    Sprite* ring = Sprite::createWithFrameName("hero.png");
    ProgressFill* fill = ProgressFill::create(ring);
    fill->setPercentage(62.5f);
    fill->setPosition(130, 35);
    fill->setScale(0.5f);
    scene->addChild(fill);

    // The hero inside measures 40 x 24 at scale 1.5, so 60 x 36 around the centre of a 30 x 20
    // view. It sticks out on all four sides, and the golden shows each edge clipping.
    ScrollView* clip = ScrollView::create(Size(30, 20));
    clip->setBackgroundColour(Color4B(60, 0, 0, 255));
    clip->setPosition(45, 35);
    Sprite* inside = Sprite::createWithFrameName("hero.png");
    inside->setPosition(15, 10);
    inside->setScale(1.5f);
    clip->addChild(inside);
    scene->addChild(clip);

    DebugLines* lines = DebugLines::create();
    // Moves the recorded lines away from the origin: the segment from (0, 0) to (30, 10) should
    // appear from (5, 33) to (35, 43). A lost transform would change the picture.
    lines->setPosition(5, 33);
    scene->addChild(lines);
}

TEST_F(PictureTest, ASmallTreeMatchesItsGoldenPictureByteForByte) {
    buildGoldenTree(scene);
    Image image = renderPicture();
    ASSERT_EQ(image.width(), 320);
    ASSERT_EQ(image.height(), 180);
    std::string bytes = encodePng(image);
    const std::string golden = std::string(GAME_TEST_SOURCE_DIR) + "/tests/engine/golden/small-tree.png";
    // Written before the comparison, so a failing run leaves its own picture to look at beside the
    // golden.
    ASSERT_TRUE(harness.renderPNG(picturePath("small-tree")));
    // When the variable is set, the golden is replaced first and the comparison below then reads
    // the new file. Such a run proves nothing about the old picture, so look at the new one before
    // keeping it.
    if (std::getenv("GAME_UPDATE_GOLDEN")) {
        ASSERT_TRUE(writePng(image, golden));
    }
    // Compares encoded bytes, not pixels: a change in how the encoder filters or compresses fails
    // here even when the picture looks the same.
    EXPECT_EQ(bytes, readFile(golden)) << "the picture differs from " << golden << "; see "
                                       << picturePath("small-tree");
    // The same tree again gives the same bytes.
    EXPECT_EQ(encodePng(renderPicture()), bytes);
}

TEST_F(PictureTest, DrawsInFramePixelsWithYUpAndFlipsOnlyInTheFile) {
    scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 160, 10)); // along the bottom
    Image image = renderPicture();
    EXPECT_EQ(at(image, 80, 5), (Rgb{255, 0, 0}));
    EXPECT_EQ(image.pixel(0, 19), (Rgb{255, 0, 0})); // 10 points are 20 pixels
    EXPECT_EQ(image.pixel(0, 20), kBlack);

    Image read;
    ASSERT_TRUE(decodePng(encodePng(image), read));
    // decodePng turns the rows back, so after a round trip the bar is again at y 0, as in the
    // image that was encoded.
    EXPECT_EQ(read.pixel(0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(read.pixel(319, 179), kBlack);
}

TEST(PngFileTest, TheFileStartsWithTheTopRow) {
    Image image(1, 2);
    image.setPixel(0, 0, Rgb{255, 0, 0}); // bottom
    image.setPixel(0, 1, Rgb{0, 255, 0}); // top
    std::string bytes = encodePng(image);
    // Signature, IHDR (25 bytes), then IDAT's length, type and zlib data.
    const std::size_t idat = 8 + 25;
    ASSERT_EQ(bytes.compare(idat + 4, 4, "IDAT"), 0);
    // PNG lengths are big-endian. The cast to uint8_t has to come before the widening, since a
    // signed char of 0x80 or more would otherwise spread its sign into the higher bytes.
    uint32_t length = uint32_t(uint8_t(bytes[idat])) << 24 | uint32_t(uint8_t(bytes[idat + 1])) << 16 |
                      uint32_t(uint8_t(bytes[idat + 2])) << 8 | uint32_t(uint8_t(bytes[idat + 3]));
    unsigned char raw[8] = {};
    // Passed in as the buffer's capacity and returned as the number of bytes unpacked. Two rows of
    // one filter byte and three colour bytes make 8, and a longer stream would not return Z_OK.
    uLongf rawSize = sizeof raw;
    ASSERT_EQ(uncompress(raw, &rawSize, reinterpret_cast<const Bytef*>(bytes.data() + idat + 8), length), Z_OK);
    ASSERT_EQ(rawSize, 8u);
    // Per row a filter byte of 0 and then the colour: green, the image's upper row, comes first,
    // and red follows.
    const unsigned char expected[8] = {0, 0, 255, 0, 0, 255, 0, 0};
    EXPECT_TRUE(std::equal(raw, raw + 8, expected));
}

TEST_F(PictureTest, SpritesShowTheirFrameColourAndMissingArtIsPaintedLikeArtWithAMark) {
    Sprite* a = sprite("crate.png", Vec2(30, 30));
    Sprite* b = sprite("crate.png", Vec2(100, 30));
    Sprite* other = sprite("barrel.png", Vec2(30, 70));
    Sprite* missing = Sprite::createWithFrameName("nowhere.png");
    missing->setPosition(120, 70);
    missing->setScale(0.5f); // 32 points: 104 to 136 by 54 to 86
    scene->addChild(missing);
    Sprite* over = sprite("lid.png", Vec2(136, 54), Size(10, 10)); // drawn after, over its lower-right corner
    Image image = renderPicture();
    // Off the name, off the outline.
    Rgb crate = at(image, a->position().x - 15, a->position().y - 6);
    EXPECT_NE(crate, kBlack);
    // The same frame name gives the same colour wherever the sprite stands. The samples lie 15
    // left of and 6 below the centre, inside the 40 x 20 box but clear of its edge and its text.
    EXPECT_EQ(at(image, b->position().x - 15, b->position().y - 6), crate);
    EXPECT_NE(at(image, other->position().x - 15, other->position().y - 6), crate);

    // The missing frame is filled in its name's colour as art would be; a red mark in its top-left corner.
    Rgb fill = at(image, 110, 60);
    EXPECT_NE(fill, kBlack);
    // The point (110, 60) lies on the diagonal from the lower-left corner (104, 54), while (120,
    // 60) lies off both diagonals. A corner-to-corner cross would make the two differ.
    EXPECT_EQ(at(image, 120, 60), fill) << "no cross through the middle";
    // One pixel in from the left edge at 208, and the second row below the top edge at 172.
    Rgb mark = image.pixel(104 * 2 + 1, 86 * 2 - 2);
    EXPECT_GT(mark.r, 200);
    EXPECT_LT(mark.g, 60);
    // What is drawn later covers it.
    EXPECT_EQ(at(image, over->position().x - 2, over->position().y + 2),
              at(image, over->position().x + 3, over->position().y + 3));
    EXPECT_NE(at(image, over->position().x - 2, over->position().y + 2), fill);
}

// A placeholder scaled far past the picture (a slice sized for art of another size) hides nothing behind it.
// One stretched by its art's own size looks far too large and is painted faint; described art is as large as that.
TEST_F(PictureTest, AnOversizedPlaceholderIsPaintedFaintUnlessItsArtsSizeWasDescribed) {
    // Gives the size of the art under this name, while "bar_slice.png" stays unknown. That is the
    // one difference between the two bars.
    TextureCache::shared().describe("ground_band.png", Size(64, 64));
    scene->addChild(LayerColor::create(Color4B(0, 0, 200, 255), 160, 90));
    for (const char* frame : {"bar_slice.png", "ground_band.png"}) {
        Sprite* bar = Sprite::createWithFrameName(frame);
        // Anchored at the lower-left corner, so a bar of 512 points covers the whole 160 x 90
        // design, including the sampled middle.
        bar->setAnchorPoint(Vec2(0, 0));
        bar->setScale(8); // 512 points, beyond twice the design's width
        // Both start hidden and are shown one at a time below, so that a measurement sees one bar
        // over the blue layer.
        bar->setVisible(false);
        scene->addChild(bar);
    }
    // How far the middle pixel is from the blue layer's.
    auto offBlue = [this] {
        // Renders anew on each call, so it follows the visibility set just before. The sum of the
        // channel differences is 0 where the layer is untouched.
        Rgb p = at(renderPicture(), 80, 45);
        return std::abs(p.r - 0) + std::abs(p.g - 0) + std::abs(p.b - 200);
    };
    // Children are in the order they were added: 0 is the blue layer, 1 the bar without a known
    // size, 2 the described band.
    scene->children()[1]->setVisible(true);
    const int faint = offBlue();
    EXPECT_LT(faint, 100) << "the blue layer shows through";
    scene->children()[1]->setVisible(false);
    scene->children()[2]->setVisible(true);
    EXPECT_GT(offBlue(), 3 * faint) << "the described band covers it";
}

// Touch areas from the source go over everything, tinted and dashed, with their names; without a source, none.
TEST_F(PictureTest, TouchAreasOfTheSourceAreDrawnOverTheScene) {
    sprite("button_face.png", Vec2(40, 40));
    // The button's colour without touch areas, the reference for the tint and for the last check.
    const Rgb face = at(renderPicture(), 40, 40);
    setTouchAreaSource([] { return std::vector<TouchArea>{{"jump", Rect(20, 20, 60, 40)}}; });
    const Image image = renderPicture();
    // The source is global and would stay in force for later tests, so it is taken away as soon as
    // the picture is made and before an expectation can fail.
    setTouchAreaSource({});
    EXPECT_NE(at(image, 40, 40), face);
    EXPECT_GE(at(image, 40, 40).g, face.g);
    EXPECT_EQ(at(image, 100, 70), kBlack) << "nothing beyond the area";
    int bright = 0;
    // The area's bottom edge at 20 points is pixel row 40, looked for with one row of slack on
    // either side. Its 60 points of width are pixels 40 to 159. The edge is dashed, so a small
    // share of bright pixels is enough.
    for (int y = 39; y <= 41; ++y)
        for (int x = 40; x < 160; ++x)
            bright += image.pixel(x, y).g > 200 ? 1 : 0;
    EXPECT_GT(bright, 10) << "the dashed bottom edge";
    EXPECT_EQ(at(renderPicture(), 40, 40), face);
}

TEST_F(PictureTest, OpacityColourAndBlendReachThePicture) {
    scene->addChild(LayerColor::create(Color4B(0, 0, 200, 255), 160, 90));
    Node* parent = Node::create();
    // Without this the child would ignore its parent's opacity and be painted as solid white.
    parent->setOpacityCascades(true);
    parent->setOpacity(128);
    scene->addChild(parent);
    LayerColor* half = LayerColor::create(Color4B(255, 255, 255, 255), 20, 20);
    half->setPosition(10, 10);
    parent->addChild(half);
    LayerColor* hidden = LayerColor::create(Color4B(255, 255, 255, 255), 20, 20);
    hidden->setPosition(40, 10);
    hidden->setVisible(false);
    scene->addChild(hidden);
    Sprite* opaque = sprite("sky.png", Vec2(100, 50));
    opaque->setBlend(BlendFunc::DISABLE);
    opaque->setOpacity(0);

    Image image = renderPicture();
    // White at 128 of 255 over (0, 0, 200): red and green become 128, blue 128 + 200 x 127 / 255,
    // which rounds to 228.
    EXPECT_EQ(at(image, 20, 20), (Rgb{128, 128, 228}));
    EXPECT_EQ(at(image, 50, 20), (Rgb{0, 0, 200}));
    // A sprite drawn without blending replaces what is under it, even at opacity 0.
    EXPECT_EQ(at(image, 85, 44), kBlack);
}

TEST_F(PictureTest, ScissorBoxesClipWhatTheyEnclose) {
    ScrollView* view = ScrollView::create(Size(40, 20));
    view->setPosition(20, 20);
    scene->addChild(view);
    // Reaches from (20, 20) to (140, 80) when unclipped, so the view's 40 x 20 box alone keeps it
    // away from the black points below.
    LayerColor* wide = LayerColor::create(Color4B(255, 255, 0, 255), 120, 60);
    view->addChild(wide);
    // Lies outside the view's box and is drawn after it. If the scissor stayed on, this square
    // would be cut away.
    LayerColor* after = LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    after->setPosition(100, 70);
    scene->addChild(after);
    Image image = renderPicture();
    EXPECT_EQ(at(image, 21, 21), (Rgb{255, 255, 0}));
    EXPECT_EQ(at(image, 59, 39), (Rgb{255, 255, 0}));
    EXPECT_EQ(at(image, 61, 30), kBlack);
    EXPECT_EQ(at(image, 30, 41), kBlack);
    // The box ends with its container.
    EXPECT_EQ(at(image, 105, 75), (Rgb{0, 255, 0}));
}

TEST_F(PictureTest, LabelsDrawTheirTextInTheirBox) {
    Label* label = Label::createWithSystemFont("I", "DEFAULT", 40);
    label->setPosition(80, 45);
    scene->addChild(label);
    Image image = renderPicture();
    // The label's parent is the scene, so its bounds are in design points. Pixel coordinates are
    // halved below to compare with them.
    Rect box = label->boundsInParent();
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kBlack) continue;
            ++lit;
            EXPECT_TRUE(box.contains(Vec2(float(x) / 2, float(y) / 2))) << x << "," << y;
        }
    }
    EXPECT_GT(lit, 100);
    // At the label's size: the glyph's seven rows are several picture pixels each, not the built-in one.
    int top = 0, bottom = image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kBlack) top = std::max(top, y), bottom = std::min(bottom, y);
    // Seven glyph rows of at least five pixels each, so 35. If nothing was lit the height comes
    // out negative and fails as well.
    EXPECT_GE(top - bottom + 1, 5 * 7) << "of the box's " << 2 * box.size.height << " pixels";
}

TEST_F(PictureTest, DebugPrimitivesFollowTheModelViewTransformInForce) {
    Renderer renderer;
    renderer.drawDebugSegment(Vec2(0, 0), Vec2(1, 1), Color4F()); // outside an execution: dropped
    Mat4 moved = Mat4::affine(2, 0, 0, 2, 10, 20);
    bool sawCurrent = false;
    // The lambda may capture by reference because execute() runs it below, while these locals
    // still exist.
    renderer.addCustomCommand(0, [&] {
        sawCurrent = &Renderer::current() == &renderer;
        renderer.pushModelView(moved);
        renderer.drawDebugPoint(Vec2(5, 5), 2, Color4F(1, 0, 0, 1));
        renderer.popModelView();
        renderer.drawDebugCircle(Vec2(50, 50), 4, Color4F(0, 1, 0, 1), true);
    });
    renderer.execute();
    EXPECT_TRUE(sawCurrent);
    // current() names the executing renderer for the length of the execution and then falls back
    // to the Director's.
    EXPECT_EQ(&Renderer::current(), &Director::shared().renderer());
    // Two and not three: the segment drawn before the execution left no trace.
    ASSERT_EQ(renderer.debugPrimitives().size(), 2u);
    // A primitive keeps the transform that was in force when it was drawn. The point has the
    // pushed matrix, and the circle, drawn after the pop, has the identity.
    EXPECT_EQ(renderer.debugPrimitives()[0].transform, moved);
    EXPECT_EQ(renderer.debugPrimitives()[1].transform, Mat4());

    Image image = paintQueue(renderer, 100, 100, Mat4());
    // Scaled by 2 and then moved: 5 x 2 + 10 = 20 and 5 x 2 + 20 = 30. The last check makes sure
    // that nothing was painted at the untransformed (5, 5).
    EXPECT_EQ(image.pixel(20, 30), (Rgb{255, 0, 0})); // (5, 5) moved to (20, 30)
    EXPECT_EQ(image.pixel(50, 50), (Rgb{0, 255, 0}));
    EXPECT_EQ(image.pixel(5, 5), kBlack);
}

TEST_F(PictureTest, HarnessWritesAPictureAFolderDeepOrRefusesWithoutAScene) {
    sprite("crate.png", Vec2(30, 30));
    std::string path = harness.writableFolder() + "deep/er/scene.png";
    ASSERT_TRUE(harness.renderPNG(path));
    Image read;
    ASSERT_TRUE(readPng(path, read));
    EXPECT_EQ(read.width(), 320);
    // Leaves the Director without a scene, and renderPNG must then report false. The fixture's
    // scene pointer is not to be used after this.
    Director::shared().reset();
    EXPECT_FALSE(harness.renderPNG(harness.writableFolder() + "none.png"));
}

// Names cut to their box keep a third of their cells for the start and the rest for the end.
TEST(CanvasText, TextCutShortKeepsItsStartAndItsEnd) {
    const std::string e(1, char(Glyphs::kEllipsis));
    // The ellipsis takes one cell and the remaining ones are split, with the start's third rounded
    // down. Ten cells leave nine: three for "mov", six for "n_left". Two cells leave one, whose
    // third is zero, so it goes to the end. The last case counts the two-byte é as one cell: six
    // glyphs cut to four.
    const struct {
        const char* text;
        std::size_t cells;
        std::string shown;
    } cases[] = {
        {"move_button_left", 10, "mov" + e + "n_left"}, {"move_button_left", 16, "move_button_left"},
        {"abcdef", 2, e + "f"}, {"abcdef", 1, e}, {"abcdef", 0, ""}, {"h\xc3\xa9llo!", 4, "h" + e + "o!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitText(c.text, c.cells), c.shown) << c.text << " in " << c.cells;
        EXPECT_LE(glyphCount(fitText(c.text, c.cells)), c.cells) << c.text;
    }
}

TEST(PngFileTest, RefusesWhatIsNotAPictureOfOurs) {
    Image image(3, 2);
    image.setPixel(1, 1, Rgb{1, 2, 3});
    std::string good = encodePng(image);
    Image read;
    // Shows first that the unchanged bytes are accepted, so each refusal below is due to the
    // change made to them.
    ASSERT_TRUE(decodePng(good, read));
    EXPECT_EQ(read.pixel(1, 1), (Rgb{1, 2, 3}));
    // Offsets follow the file's layout: 8 signature bytes, then IHDR's length at 8 to 11, replaced
    // by 0x7fffffff, far beyond the file's end. IDAT starts at 33 and its data at 41, so the eight
    // bytes overwritten from 45 fall after the first four data bytes and leave the chunk header
    // intact.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"no signature", "GIF89a" + good.substr(6)},
        {"cut short", good.substr(0, good.size() / 2)},
        {"huge chunk length", good.substr(0, 8) + std::string("\x7f\xff\xff\xff", 4) + good.substr(12)},
        {"corrupt data", good.substr(0, 45) + std::string(8, '\xee') + good.substr(53)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(decodePng(c.bytes, read)) << c.what;
    }
}

} // namespace
