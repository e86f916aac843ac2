// Pictures of one zombie of every body template, numbered, armed where the row can be and every third one in snow
// armour, with their physics drawn: build/pictures/zombie-bodies-1.png (templates 12 to 34) and
// build/pictures/zombie-bodies-2.png (35 to 51 and the fallback). The frames get sizes by the part they show so that
// the limbs read as limbs.

#include "ZombieBodyFixture.h"

#include "actors/ZombieBodyTemplates.h"
#include "app/GNUtils.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/IKSystem.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

namespace {

// The actor tests' 1280 x 720 frame, six columns of three rows a picture, drawn 1.6 times their size.
constexpr int kColumns = 6, kPerPicture = 18;
constexpr float kPictureHeight = 720, kCellWidth = 213, kCellHeight = 240, kScale = 1.6f;
// Where the bodies of zombies out of the picture go.
const engine::Vec2 kAway(-10000, -10000);

// A size for a frame by the part its name shows.
engine::Size partSize(const std::string& name) {
    const auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
    if (has("empty")) return {2, 2};
    if (has("_head")) return {30, 34};
    if (has("torso")) return {30, 46};
    if (has("tail_1")) return {26, 18};
    if (has("tail")) return {18, 14};
    if (has("leg")) return {18, 10};
    if (has("foot")) return {20, 12};
    if (has("shoulder")) return {22, 9};
    if (has("arm")) return {22, 9};
    if (has("weapon") || has("silver")) return {8, 22};
    if (has("armor")) return {30, 30};
    if (has("wings")) return {34, 28};
    if (has("tentacle")) return {16, 6};
    return {18, 18};
}

using ZombieBodyPicture = ZombieBodyTest;

} // namespace

TEST_F(ZombieBodyPicture, EveryTemplatesBodyStandsWithItsLimbsInPlace) {
    int count = 0;
    const BodyTemplateRow* rows = bodyTemplateRows(count);
    auto templateOf = [rows](int i) { return rows[i].bodyTemplate ? rows[i].bodyTemplate : 8; };
    // A first build names every frame the bodies ask for; each gets a size for the picture.
    for (int i = 0; i < count; ++i)
        for (int armor : {0, 6})
            zombie(Spec{templateOf(i), 2, armor}, kAway)->removeFromParent();
    std::vector<std::string> asked = engine::FrameCache::shared().missingNames();
    for (int piece = 1; piece <= 4; ++piece)
        asked.push_back(GNUtils::sprintf("zombie_18_silver_%d.png", piece));
    for (const std::string& name : asked)
        engine::FrameCache::shared().registerFrame(name, partSize(name));

    auto* view = new PhysicsView(&world);
    view->init();
    view->autorelease();
    view->setScale(kScale);
    layer->addChild(view);
    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    std::vector<std::shared_ptr<Zombie>> zombies;
    for (int first = 0; first < count; first += kPerPicture) {
        view->removeAllChildren();
        for (const auto& shown : zombies)
            shown->teleportToPosition(kAway);
        zombies.clear();
        for (int i = first; i < std::min(count, first + kPerPicture); ++i) {
            const int t = templateOf(i);
            const int cell = i - first;
            auto z = zombie(Spec{t, 2, i % 3 == 0 ? 6 : 0});
            z->_zombieTickEnabled = false;
            const float x = kCellWidth * (0.5f + float(cell % kColumns)) / kScale;
            const float y = (kPictureHeight - kCellHeight * (0.62f + float(cell / kColumns))) / kScale;
            z->teleportToPosition(engine::Vec2(x, y));
            z->setPosition(x, y);
            z->removeFromParent(false);
            view->addChild(z.get());
            auto number = GNUtils::createTTFLabel(rows[i].bodyTemplate ? std::to_string(t) : "other", "Arial", 10);
            number->setPosition(x, y - 52);
            view->addChild(number.get());
            zombies.push_back(z);
        }
        for (int i = 0; i < 5; ++i)
            harness.step();

        const std::string name = "zombie-bodies-" + std::to_string(first / kPerPicture + 1);
        ASSERT_TRUE(harness.renderPNG(picturePath(name)));
        const engine::Image image = engine::renderPicture();
        for (const auto& z : zombies) {
            // The torso and the front leg are drawn where the limbs put them.
            for (const auto& part : {z->_torsoSprite, z->_legSprite1}) {
                const engine::Size size = part->contentSize();
                const engine::Vec2 centre = part->toWorld(engine::Vec2(size.width / 2, size.height / 2));
                EXPECT_TRUE(litNear(image, int(centre.x), int(centre.y))) << z->_actorTemplate;
            }
            // The feet reach down towards their rest under the hips.
            EXPECT_LT(z->_legIK1->getCurrentPoint().y, z->_legSprite1->position().y) << z->_actorTemplate;
        }
    }
    world.SetDebugDraw(nullptr);
}
