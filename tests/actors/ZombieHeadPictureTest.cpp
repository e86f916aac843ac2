// Pictures of a head of every template, numbered, each at two and a half times its size so that the frame names fit their
// placeholders: build/pictures/zombie-heads-plain.png (no armour, no mask: faces, hair, hats, headgear and extras)
// and build/pictures/zombie-heads-dressed.png (the template's first helmet, else its Halloween mask, peeking, so
// that the plutonium shine and the peeking pieces show too).

#include "HeadFixture.h"

#include "actors/ZombieHeadTemplates.h"
#include "app/GNUtils.h"
#include "engine/debugdraw/DebugPicture.h"
#include "tests/support/Pictures.h"

namespace {

constexpr int kColumns = 8;
constexpr float kPictureHeight = 1500, kCellWidth = 240, kCellHeight = 240, kHeadScale = 2.5f;

engine::HarnessConfig bigFrame() {
    engine::HarnessConfig config;
    config.frameSize = engine::Size(1920, kPictureHeight);
    return config;
}



class HeadPicture : public testing_support::FreshTest {
protected:
    void SetUp() override {
        // The game's atlases hold the empty frame that heads are made of.
        engine::FrameCache::shared().registerFrame("empty.png", engine::Size(2, 2));
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
    }

    // Every row's head in a grid, left to right and top down, each over its template's number.
    std::vector<std::shared_ptr<ZombieHead>> grid(bool dressed) {
        int count = 0;
        const HeadTemplateRow* rows = headTemplateRows(count);
        std::vector<std::shared_ptr<ZombieHead>> heads;
        for (int i = 0; i < count; ++i) {
            const HeadTemplateRow& row = rows[i];
            const int armor = dressed && row.helmets.lastType ? row.helmets.firstType : 0;
            auto info = ZombieInfoForGameplay::createWithZombieTemplate(
                ActorTemplates(row.headTemplate), ZombieSpecialFeatureNone, ZombieSecondSpecialFeatureNone,
                ArmorTypes(armor));
            info->updateHalloweenMask(dressed);
            auto head = ZombieHead::createWithZombieInfo(info, dressed);
            head->changeDefaultFace(FaceTypeNormal);
            const float x = kCellWidth * (0.5f + float(i % kColumns));
            const float y = kPictureHeight - kCellHeight * (0.65f + float(i / kColumns));
            head->setPosition(x, y);
            head->setScale(kHeadScale);
            scene->addChild(head.get());
            auto number = GNUtils::createTTFLabel(row.headTemplate ? std::to_string(row.headTemplate) : "other",
                                                  "Arial", 16);
            number->setPosition(x - 30, y - 90);
            scene->addChild(number.get());
            heads.push_back(head);
        }
        harness.step();
        return heads;
    }

    engine::Harness harness{bigFrame()};
    engine::Scene* scene = nullptr;
};

} // namespace

TEST_F(HeadPicture, EveryTemplatesHeadPlainAndDressed) {
    for (bool dressed : {false, true}) {
        const auto heads = grid(dressed);
        ASSERT_TRUE(harness.renderPNG(picturePath(dressed ? "zombie-heads-dressed" : "zombie-heads-plain")));
        const engine::Image image = engine::renderPicture();
        for (const auto& head : heads) {
            // The crossing of the normal face placeholder's diagonals.
            const engine::Size size = head->_normalFace->contentSize();
            const engine::Vec2 face = head->_normalFace->toWorld(engine::Vec2(size.width / 2, size.height / 2));
            EXPECT_TRUE(litNear(image, int(face.x), int(face.y))) << head->_headTemplate;
            EXPECT_TRUE(head->_normalFace->isVisible());
        }
        scene->removeAllChildren();
    }
}
