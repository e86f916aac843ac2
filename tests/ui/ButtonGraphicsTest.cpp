/*
 * Checks how a button face is put together from its numeric type: which background it gets, its
 * size, icons, texts, colours and layer order. Faces are created through one small helper, then
 * inspected through their accessors, mostly without rendering anything. Two sweeps cover the type
 * range and its outside, a table covers sample rows in detail, and the remaining tests change a
 * finished face through its disabled, resized, hidden and pressed looks. The expected numbers
 * restate the type table by hand, so a change to a row there needs the matching change here.
 */
#include "ui/ButtonGraphics.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "services/GameCenterHelper.h"
#include "tests/ui/UiFixture.h"
#include "ui/ScalableBgSprite.h"

#include <set>

namespace {

using ButtonGraphicsTest = UiTest;

// Takes a plain int so that tests can loop over the types and also pass values that have no
// enumerator, such as -1 or 1000. The icon is the caller's frame name, and empty means that none
// is given.
std::shared_ptr<ButtonGraphics> build(int type, const std::string& icon = std::string()) {
    return ButtonGraphics::create(static_cast<ButtonGraphicTypes>(type), icon);
}

engine::Sprite* firstSprite(const engine::Node& node) {
    // Gives null both for a node without children and for one whose first child is not a sprite.
    return node.children().empty() ? nullptr : dynamic_cast<engine::Sprite*>(node.children().front());
}

// What a text node shows, through whichever label draws it.
uint8_t textOpacity(const TextContainer& text) {
    // The bitmap label is preferred. The other label is read only when there is no bitmap label,
    // so a text must own at least one of the two.
    return text.bitmapLabel() ? text.bitmapLabel()->opacity() : text.ttfLabel()->opacity();
}

// Circular, blank and plate values as the type table lists them; every other value is generic, slim or not.
const std::set<int> kCircular = {23, 32, 75, 76, 82, 83, 86, 87, 88, 89, 90, 91, 92, 103, 104, 105, 106, 147};
const std::set<int> kBlank = {1, 46, 107, 108, 110, 145, 146, 148, 149};
// The one listed type besides 9 that uses the plate. Values outside the table get the same plate,
// but the sweep over 0 to 149 does not reach them.
const std::set<int> kPlate = {9, 137};
// Slim types are still generic ones: the set only decides which border frames are expected, and it
// shares no value with the three sets above.
const std::set<int> kSlim = {16,  17,  18,  19,  30,  31,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,
                             57,  58,  59,  60,  61,  62,  63,  84,  85,  93,  94,  95,  96,  97,  109, 111,
                             112, 113, 114, 115, 121, 122, 123, 124, 125, 127, 128, 135, 136, 141, 142, 143};

TEST_F(ButtonGraphicsTest, EveryTypeBuildsTheBackgroundOfItsKindFromTheAtlas) {
    for (int type = 0; type <= 149; ++type) {
        // Adds the type to each failure message in the loop, which would otherwise not tell which
        // of the 150 faces failed.
        SCOPED_TRACE(type);
        auto face = build(type);
        ASSERT_TRUE(face);
        scene->addChild(face.get());
        EXPECT_EQ(face->anchorPoint(), engine::Vec2(0, 0));
        // The rectangle is centred on the face's origin: a face of 160 x 148 starts at (-80, -74).
        EXPECT_EQ(face->buttonRect.origin,
                  engine::Vec2(-face->buttonRect.size.width / 2, -face->buttonRect.size.height / 2));
        ASSERT_TRUE(face->buttonNode);
        // count() on a set is 0 or 1, so it converts directly to membership.
        const bool circular = kCircular.count(type), blank = kBlank.count(type), plate = kPlate.count(type);
        EXPECT_EQ(static_cast<bool>(face->roundBackground()), circular);
        if (circular) {
            EXPECT_EQ(face->roundBackground()->frameName(),
                      type == 87 ? "round_button_bg_big.png" : "round_button_bg.png");
        }
        // Both kinds carry their picture as the first child of buttonNode rather than as a
        // separate background object.
        if (blank || plate) {
            EXPECT_EQ(firstSprite(*face->buttonNode)->frameName(),
                      blank ? "empty_general_hud.png" : "button_upgrade_squeezer.png");
        }
        const bool generic = !circular && !blank && !plate;
        // An ASSERT, because the lines after the continue dereference the background, and for the
        // other kinds there must be none.
        ASSERT_EQ(static_cast<bool>(face->background()), generic);
        if (!generic) continue;
        // The generic layers reach 12 points beyond the face, evened; their corners are 24 points.
        const float outer = ScalableBgSprite::evenSize(face->buttonRect.size.width + 12);
        EXPECT_EQ(face->background()->getPositionFrom(2).x, std::round(outer / 2 - 24));
        // Pieces are counted from 0 and their frames from 1, so piece 0 uses frame 1 and piece 8
        // uses frame 9.
        EXPECT_EQ(face->background()->piece(0)->frameName(), "generic_button_bg_1.png");
        EXPECT_EQ(face->border()->piece(8)->frameName(),
                  kSlim.count(type) ? "generic_button_s_border_9.png" : "generic_button_border_9.png");
    }
    harness.step();
    // Checked once after the loop and a step, so one list covers the frames of all the types built
    // above.
    EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();
}

TEST_F(ButtonGraphicsTest, SizesOfSampleRowsAndValuesOutsideTheTableBuildNine) {
    struct Case {
        int type;
        float width, height;
    };
    // The last four rows expect 160 x 80: type 9 itself, the first value past the table, a
    // negative one and a large one.
    const Case cases[] = {{0, 160, 148}, {12, 244, 140},  {46, 280, 500},  {57, 90, 56},    {68, 500, 100},
                          {98, 46, 46},  {110, 360, 400}, {129, 440, 350}, {148, 244, 119}, {149, 212, 212},
                          {9, 160, 80},  {150, 160, 80},  {-1, 160, 80},   {1000, 160, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto face = build(c.type, "gift_icon.png");
        ASSERT_TRUE(face);
        EXPECT_EQ(face->buttonRect.size, engine::Size(c.width, c.height));
        // The size alone picks out the plate rows, as no other row of the table is 160 x 80. A new
        // row of that size with another background would wrongly enter this branch.
        if (c.width == 160 && c.height == 80) {
            // The plate: the caller's frame at (0, -8), an always-made text at (0, 14), no shine.
            EXPECT_EQ(firstSprite(*face->buttonNode)->frameName(), "button_upgrade_squeezer.png");
            ASSERT_TRUE(face->icon() && face->text());
            // Icons sit 2 points above their listed offset, so the offset of -8 becomes -6. The
            // text gets no such shift.
            EXPECT_EQ(face->icon()->position(), engine::Vec2(0, -6));
            EXPECT_EQ(face->text()->position(), engine::Vec2(0, 14));
            EXPECT_FALSE(face->shine());
        }
    }
}

TEST_F(ButtonGraphicsTest, SampleRowsCarryTheirIconsTextsAndLayerOrder) {
    struct Case {
        int type;
        const char* icon;    // "" for none
        engine::Vec2 iconAt; // offset + (0, 2)
        float iconScale;
        const char* second; // "" for none
        bool secondShown;
        uint8_t secondOpacity;
        const char* text; // nullptr: no text node
        engine::Vec2 textAt;
        // Expected z of the icon layer. In these rows only type 0 raises it to 1.
        int iconZ;
    };
    // Icon positions already include the 2 points, so type 0 with an offset of (0, 30) is listed
    // as (0, 32). Opacities are on the 0 to 255 scale: 153 is 0.6 of it, and 191 is 0.75 of it
    // (191.25) with the fraction dropped.
    const Case cases[] = {
        {0,
         "catch_zombies_button_icon_1.png",
         {0, 32},
         1,
         "catch_zombies_button_icon_2.png",
         false,
         255,
         "TEXT_UI_BUTTON_ZOMBIES_NOT_FOUND",
         {0, -44},
         1},
        {1, "", {}, 1, "", false, 0, nullptr, {}, 0},
        {5, "empty_general_hud.png", {0, 12}, 1, "zombie_list_close_button.png", false, 255, "", {0, -44}, 0},
        {13, "", {}, 1, "", false, 0, "COMPETITION", {}, 0},
        {24, "", {}, 1, "", false, 0, "BUY\nOR WAIT", {}, 0},
        {32, "button_icon_info.png", {0, -1}, 1, "", false, 0, nullptr, {}, 0},
        {41,
         "premium_amount_icon_currency.png",
         {27, -48},
         0.5f,
         "",
         false,
         0,
         "TEXT_CHALLENGE_BUTTON_CLAIM_REWARD",
         {0, 10},
         0},
        {42,
         "premium_amount_icon_currency.png",
         {77, 17},
         1,
         "video_ad_icon.png",
         true,
         255,
         "TEXT_CHALLENGE_BUTTON_CLAIM_REWARD",
         {-20, 15},
         0},
        {48,
         "cash_amount_icon_currency.png",
         {74, 0},
         0.6f,
         "cash_amount_icon_currency_disabled.png",
         false,
         255,
         nullptr,
         {},
         0},
        {62,
         "premium_amount_icon_currency.png",
         {46, 0},
         0.65f,
         "premium_amount_icon_currency_disabled.png",
         false,
         191,
         "TEXT_TAPJOY_EARN",
         {-10, 0},
         0},
        {95, "", {}, 1, "", false, 0, "MIDDLE", {}, 0},
        {99, "", {}, 1, "", false, 0, "CLAIM ZOMBIES", {}, 0},
        {121, "video_ad_icon.png", {0, 0}, 0.75f, "video_ad_icon.png", false, 153, nullptr, {}, 0},
        {140, "big_coin_icon.png", {-10, 12}, 0.5f, "video_ad_icon.png", true, 255, nullptr, {}, 0},
        {149, "moreGameEntryPoint.png", {0, 2}, 0.8f, "", false, 0, nullptr, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto face = build(c.type);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->iconLayer()->z(), c.iconZ);
        // Looks at the first character, so an empty string means no icon. These two columns must
        // therefore not be null, while the text column uses null for "no node", since an empty
        // text is a valid expectation, as in the row for type 5.
        ASSERT_EQ(static_cast<bool>(face->icon()), *c.icon != 0);
        if (face->icon()) {
            EXPECT_EQ(face->icon()->frameName(), c.icon);
            EXPECT_EQ(face->icon()->position(), c.iconAt);
            EXPECT_FLOAT_EQ(face->icon()->scale(), c.iconScale);
        }
        ASSERT_EQ(static_cast<bool>(face->secondaryIcon()), *c.second != 0);
        if (face->secondaryIcon()) {
            EXPECT_EQ(face->secondaryIcon()->frameName(), c.second);
            // A second icon can exist while hidden. It is then expected to have its frame and
            // opacity set already, ready for a later swap.
            EXPECT_EQ(face->secondaryIcon()->isVisible(), c.secondShown);
            EXPECT_EQ(face->secondaryIcon()->opacity(), c.secondOpacity);
        }
        ASSERT_EQ(static_cast<bool>(face->text()), c.text != nullptr);
        if (face->text()) {
            EXPECT_EQ(face->text()->text(), c.text);
            EXPECT_EQ(face->text()->position(), c.textAt);
        }
    }
}

TEST_F(ButtonGraphicsTest, LayoutsAlignmentsAndColoursOfTexts) {
    auto claim = build(41); // the key again as a right-aligned sub text
    ASSERT_TRUE(claim->subText());
    EXPECT_EQ(claim->subText()->text(), "TEXT_CHALLENGE_BUTTON_CLAIM_REWARD");
    EXPECT_EQ(claim->subText()->position(), engine::Vec2(2, -45));
    // An anchor of 1 puts the right end of the text at its position, so a longer text grows to the
    // left.
    EXPECT_EQ(claim->subText()->bitmapLabel()->anchorPoint().x, 1);

    auto reset = build(65); // styled: no fit text
    // The styled text takes the place of the normal one, so code that handles faces in general
    // must expect text() to be null here.
    EXPECT_FALSE(reset->text());
    ASSERT_TRUE(reset->styledText());
    EXPECT_EQ(reset->styledText()->text(), "TEXT_UI_BUTTON_RESET_PROGRESS");
    EXPECT_FALSE(reset->styledSubText());

    auto more = build(109);
    EXPECT_EQ(more->text()->bitmapLabel()->colour(), engine::Color3B(0, 0, 0));
    auto check = build(69); // left-aligned at (-70, 0)
    // An anchor of 0 keeps the left end fixed at x = -70, whatever the length of the text.
    EXPECT_EQ(check->text()->bitmapLabel()->anchorPoint().x, 0);
    EXPECT_EQ(check->text()->position(), engine::Vec2(-70, 0));

    // Texts made always show a later text; a type without texts ignores one.
    auto empty = build(44);
    // The text goes in as "Go" and is expected back in capitals.
    empty->updateText("Go");
    EXPECT_EQ(empty->text()->text(), "GO");
    auto blank = build(1);
    // Neither call may create a text node on a type that has none. The sub text call is covered
    // only by running through without a crash.
    blank->updateText("Go");
    blank->updateButtonSubText("Go");
    EXPECT_FALSE(blank->text());
}

TEST_F(ButtonGraphicsTest, TheLanguageAndTheGameServicesChooseSomeIcons) {
    EXPECT_EQ(build(3)->icon()->frameName(), "main_menu_icon.png");
    // The flag lives in a shared manager, not in the face. Each check builds a new face so that
    // the icon is chosen under the current value, and the flag is put back before the rest of the
    // test. EXPECT does not leave the function, so a mismatch still reaches that reset.
    TextManager::sharedManager()->english = false;
    EXPECT_EQ(build(3)->icon()->frameName(), "main_menu_icon_2.png");
    TextManager::sharedManager()->english = true;

    // The expected frame is read from the helper instead of being written out, so the test follows
    // whatever trophy it currently reports.
    const std::string trophy = GameCenterHelper::sharedHelper()->currentTrophyIconFrame();
    for (int type : {75, 104}) {
        auto face = build(type, "gift_icon.png");
        // These types ignore the caller's gift icon although one is passed.
        EXPECT_EQ(face->icon()->frameName(), trophy) << type;
        EXPECT_EQ(face->icon()->position(), engine::Vec2(0, -1)) << type;
    }
    // A type that names no icon shows the caller's frame at its offset; without one it has none.
    EXPECT_EQ(build(74, "gift_icon.png")->icon()->position(), engine::Vec2(-80, 0));
    auto noIcon = build(74);
    EXPECT_FALSE(noIcon->icon());
    // There is no icon to swap, in either direction. Nothing is asserted afterwards: the check is
    // that both calls return.
    noIcon->changeIconToSecondary();
    noIcon->changeIconToPrimary();
}

TEST_F(ButtonGraphicsTest, DisabledAndEnabledLooksSwapIconsColoursAndOpacities) {
    auto face = build(2); // generic at opacity 0.2, black
    ASSERT_TRUE(face->background() && face->border() && face->shine() && face->text());
    // Sets a colour that differs from the type's own, which makes it visible below that enabling
    // goes back to the type's colour.
    face->updateBgColor({10, 20, 30});
    face->showDisabledState();
    EXPECT_TRUE(face->showsDisabledLook());
    EXPECT_FALSE(face->icon()->isVisible());
    EXPECT_EQ(face->background()->piece(4)->colour(), ButtonGraphics::disabledColor());
    // Half of 255 is 127.5 and the fraction is dropped. The same 127 appears for the border, the
    // text and the round background.
    EXPECT_EQ(face->background()->piece(4)->opacity(), 127);
    EXPECT_EQ(face->border()->piece(4)->opacity(), 127);
    // 0.125 x 255 = 31.875, which becomes 31. Enabled again, the shine has 0.25 x 255 = 63.75,
    // which becomes 63.
    EXPECT_EQ(face->shine()->piece(4)->opacity(), 31); // 0.25 x 0.5 of 255
    EXPECT_EQ(textOpacity(*face->text()), 127);

    face->showEnabledState();
    EXPECT_FALSE(face->showsDisabledLook());
    EXPECT_TRUE(face->icon()->isVisible());
    EXPECT_EQ(face->background()->piece(4)->colour(), engine::Color3B(0, 0, 0)); // the type's, not the one set
    EXPECT_EQ(face->background()->piece(4)->opacity(), 255);                     // fully opaque, not 0.2
    EXPECT_EQ(face->shine()->piece(4)->opacity(), 63);
    EXPECT_EQ(textOpacity(*face->text()), 255);

    EXPECT_FLOAT_EQ(build(32)->roundBackground()->scale(), 0.75f);
    auto round = build(147); // circular, 0.8, (127, 69, 76)
    // 0.8 x 255 = 204 holds only until the first disable and enable. After that the background is
    // at 255, just like the generic one above.
    EXPECT_EQ(round->roundBackground()->opacity(), 204);
    round->showDisabledState();
    EXPECT_EQ(round->roundBackground()->opacity(), 127);
    EXPECT_EQ(round->roundBackground()->colour(), ButtonGraphics::disabledColor());
    round->showEnabledState();
    EXPECT_EQ(round->roundBackground()->opacity(), 255);
    EXPECT_EQ(round->roundBackground()->colour(), engine::Color3B(127, 69, 76));

    // The disabled look shows the greyed secondary icon.
    auto cash = build(48);
    cash->showDisabledState();
    EXPECT_TRUE(cash->secondaryIcon()->isVisible());
    cash->showEnabledState();
    EXPECT_FALSE(cash->secondaryIcon()->isVisible());
}

TEST_F(ButtonGraphicsTest, UpdateWidthResizesTheGenericLayersAndPlacesTheShine) {
    auto face = build(12);
    // The face starts at 244 x 140, so both dimensions shrink. The layers must follow the new size
    // with their corner pieces still 24 points in from the edge.
    face->updateWidth(200, 100);
    // Background and border 212 x 112: the top-right corner at (N(106 - 24), N(56 - 24)).
    EXPECT_EQ(face->background()->getPositionFrom(2), engine::Vec2(82, 32));
    EXPECT_EQ(face->border()->getPositionFrom(2), engine::Vec2(82, 32));
    // The shine 212 x 70 (ceil(68.8) = 69, odd, so 70), at y = floor(21.6) = 21.
    EXPECT_EQ(face->shine()->position(), engine::Vec2(0, 21));
    // Half the shine's height less the corner is 35 - 24 = 11. The width is the background's, so x
    // is 82 again.
    EXPECT_EQ(face->shine()->getPositionFrom(2), engine::Vec2(82, 11));
}

TEST_F(ButtonGraphicsTest, HidingTheGraphicsKeepsTheRoundBackground) {
    auto face = build(12);
    face->hideButtonGraphics();
    // A braced list in a range-for needs one common element type, hence the casts to the base node
    // for the first three layers.
    for (engine::Node* layer :
         {static_cast<engine::Node*>(face->background().get()), static_cast<engine::Node*>(face->border().get()),
          static_cast<engine::Node*>(face->shine().get()), face->iconLayer().get(), face->textLayer().get()})
        EXPECT_FALSE(layer->isVisible());
    face->showButtonGraphics();
    EXPECT_TRUE(face->textLayer()->isVisible());

    auto round = build(23);
    round->hideButtonGraphics();
    // On a circular type the background stays while the icon layer goes, unlike the generic layers
    // above, which are all hidden.
    EXPECT_TRUE(round->roundBackground()->isVisible());
    EXPECT_FALSE(round->iconLayer()->isVisible());
}

TEST_F(ButtonGraphicsTest, TextsShrinkWithAPressedFaceOnTheNextFrame) {
    auto face = build(12);
    face->setPosition(400, 300);
    scene->addChild(face.get());
    auto data = GNButtonData::create();
    data->updateButtonWithSize(face->buttonRect, face, face->buttonNode, 1);
    // The listener does nothing, since the test is about the look while pressed and not about the
    // action.
    data->addOnButtonActionListener([](engine::Ref*) {}, false);
    // The text layer hangs on the face and not on buttonNode, so it does not inherit the pressed
    // scale through the tree. The face has to copy that scale to it, and this is what the checks
    // below look for.
    EXPECT_EQ(face->textLayer()->parent(), face.get());

    harness.touchDown(1, {400, 300});
    // Ten frames let the press reach its final scale of 0.9 before it is compared. The release
    // gets as many to return to 1.
    harness.stepFrames(10);
    EXPECT_FLOAT_EQ(face->buttonNode->scale(), 0.9f);
    EXPECT_FLOAT_EQ(face->textLayer()->scale(), 0.9f);
    harness.touchUp(1, {400, 300});
    harness.stepFrames(10);
    EXPECT_FLOAT_EQ(face->textLayer()->scale(), 1.0f);
}

} // namespace
