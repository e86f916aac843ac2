// The player's look: the jetpack, the robot's or the alien hunter's limbs and face frames, the worn costume, the
// far-side tints, the foot way-points, the drawing order and the four IK chains. Positions are points in the
// parent, anchors fractions of the picture.

#include "actors/Player.h"

#include "actors/AnimationPoint.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Animation.h"
#include "gameplay/IKSystem.h"

#include <algorithm>
#include <iterator>

namespace {

using engine::Vec2;

// The default anchor of a costume piece, so table rows name an anchor only when the piece turns or
// hangs about another point.
const Vec2 kCentre(0.5f, 0.5f);
// About 78 percent of full brightness (200 of 255), which sets the far arm, leg and antenna back
// from the near ones.
const engine::Color3B kFarSide(200, 200, 200);
// About 92 percent (235 of 255), a lighter shade than the other far limbs get; only the far foot
// tip of the diver costume uses it.
const engine::Color3B kDiverFlipper(235, 235, 235);

// The numeric value is the index into the roles array in wearLimbs, so a new or moved entry must
// change there in the same place.
enum class Limb { Torso, HeadHolder, FrontUpperArm, BackUpperArm, FrontForearm, BackForearm, FrontLeg, BackLeg,
                  FrontFoot, BackFoot, FrontTip, BackTip };

// One limb's picture and placing. The anchor is the joint the limb turns about, which is why most
// lie near one end of the picture.
struct LimbRow {
    Limb limb;
    const char* image;
    Vec2 position;
    Vec2 anchor;
};

// Upper arms, forearms and legs are placed in the upper body or the player, feet by their IK chain, tips in their foot.
const LimbRow kRobotLimbs[] = {
    {Limb::Torso, "player_robot_torso.png", {0, 0}, {0.539474f, 0.228261f}},
    {Limb::HeadHolder, "empty.png", {0, 28}, {0.5f, 0}},
    {Limb::FrontUpperArm, "player_robot_shoulder.png", {-5, 23}, {0.308824f, 0.5f}},
    {Limb::BackUpperArm, "player_robot_shoulder.png", {2, 23}, {0.308824f, 0.5f}},
    {Limb::FrontForearm, "player_robot_arm_1.png", {0, 0}, {0.304348f, 0.5f}},
    {Limb::BackForearm, "player_robot_arm_2.png", {0, 0}, {0.304348f, 0.5f}},
    {Limb::FrontLeg, "player_robot_leg.png", {-2, 0}, {0.323529f, 0.5f}},
    {Limb::BackLeg, "player_robot_leg.png", {5, 4}, {0.323529f, 0.5f}},
    {Limb::FrontFoot, "player_robot_foot.png", {0, 0}, {0.227273f, 0.5f}},
    {Limb::BackFoot, "player_robot_foot.png", {0, 0}, {0.227273f, 0.5f}},
    {Limb::FrontTip, "player_robot_foot_tip.png", {34, 12}, {0.5f, 0.338235f}},
    {Limb::BackTip, "player_robot_foot_tip.png", {34, 12}, {0.5f, 0.338235f}},
};

// Needs exactly twelve rows, one per limb, like the robot's table: wearLimbs takes an array of
// that size, and a limb without a row would stay an empty pointer that the body builders then use.
const LimbRow kAlienLimbs[] = {
    {Limb::Torso, "player_alien_torso.png", {0, 0}, {0.466667f, 0.328125f}},
    {Limb::HeadHolder, "empty.png", {0, 8}, {0, 0}},
    {Limb::FrontUpperArm, "player_alien_shoulder.png", {-6, 9}, {0.227273f, 0.5f}},
    {Limb::BackUpperArm, "player_alien_shoulder.png", {-3, 11}, {0.227273f, 0.5f}},
    {Limb::FrontForearm, "player_alien_arm_1.png", {0, 0}, {0.192308f, 0.5f}},
    {Limb::BackForearm, "player_alien_arm_2.png", {0, 0}, {0.192308f, 0.638889f}},
    {Limb::FrontLeg, "player_alien_leg.png", {-3, -3}, {0.361111f, 0.55f}},
    {Limb::BackLeg, "player_alien_leg.png", {2, 1}, {0.361111f, 0.55f}},
    {Limb::FrontFoot, "player_alien_foot.png", {0, 0}, {0.266667f, 0.6f}},
    {Limb::BackFoot, "player_alien_foot.png", {0, 0}, {0.266667f, 0.6f}},
    {Limb::FrontTip, "player_alien_foot_tip.png", {10, 5}, {0.416667f, 0.214286f}},
    {Limb::BackTip, "player_alien_foot_tip.png", {10, 5}, {0.416667f, 0.214286f}},
};

// The alien hunter's limbs that a costume replaces.
struct LimbVariant {
    // The costume number, matched against the accessory id; the same number selects the row in the
    // costume table.
    int accessory;
    Limb limb;
    const char* image;
};

// A variant swaps only the picture. Position and anchor still come from the alien's limb row, so a
// new picture must have its joint at the same fraction of its size; the mutant's front foot does
// not and gets its own anchor in buildAlienBody. Limbs not listed keep their normal picture:
// costume 19 changes just the two forearms.
const LimbVariant kLimbVariants[] = {
    {10, Limb::FrontFoot, "accessories_goblin_4.png"}, {10, Limb::BackFoot, "accessories_goblin_4.png"},
    {10, Limb::FrontTip, "accessories_goblin_5.png"}, {10, Limb::BackTip, "accessories_goblin_5.png"},
    {19, Limb::BackForearm, "accessories_exterminator_1_3.png"},
    {19, Limb::FrontForearm, "accessories_exterminator_1_2.png"},
    {20, Limb::FrontUpperArm, "accessories_exterminator_2_3.png"},
    {20, Limb::BackUpperArm, "accessories_exterminator_2_3.png"},
    {20, Limb::BackForearm, "accessories_exterminator_2_8.png"},
    {20, Limb::FrontForearm, "accessories_exterminator_2_4.png"},
    {20, Limb::FrontLeg, "accessories_exterminator_2_5.png"}, {20, Limb::BackLeg, "accessories_exterminator_2_5.png"},
    {20, Limb::FrontFoot, "accessories_exterminator_2_6.png"}, {20, Limb::BackFoot, "accessories_exterminator_2_6.png"},
    {20, Limb::FrontTip, "accessories_exterminator_2_7.png"}, {20, Limb::BackTip, "accessories_exterminator_2_7.png"},
    {25, Limb::FrontUpperArm, "accessories_scifi_7.png"}, {25, Limb::BackUpperArm, "accessories_scifi_7.png"},
    {25, Limb::BackForearm, "accessories_scifi_3.png"}, {25, Limb::FrontForearm, "accessories_scifi_2.png"},
    {25, Limb::FrontFoot, "accessories_scifi_5.png"}, {25, Limb::BackFoot, "accessories_scifi_5.png"},
    {25, Limb::FrontTip, "accessories_scifi_6.png"}, {25, Limb::BackTip, "accessories_scifi_6.png"},
    {27, Limb::FrontTip, "accessories_diver_4.png"}, {27, Limb::BackTip, "accessories_diver_4.png"},
    {28, Limb::FrontLeg, "accessories_mutant_5.png"}, {28, Limb::FrontFoot, "accessories_mutant_6.png"},
    {28, Limb::FrontTip, "accessories_mutant_7.png"},
};

// These four costumes need handling in code besides their table rows, so the numbers must stay
// equal to those in the tables.
constexpr int kMutant = 28;
constexpr int kDiver = 27;
constexpr int kWinterCap = 11;
constexpr int kSausage = 21;

// A costume piece. `slot` numbers the pieces the control step moves (1..23 swing, 24..32 further pieces), 0 fixed.
enum class Parent { UpperBody, BackLayer, FirstPiece };
// The defaults let a row stop after its picture and position: such a piece is centred, at depth 0,
// fixed to the upper body, unturned and without a pulse.
struct CostumePiece {
    // Null marks an unused entry and ends the list in buildCostume.
    const char* image = nullptr;
    Vec2 position;
    Vec2 anchor = kCentre;
    int z = 0;
    int slot = 0;
    // FirstPiece hangs the piece on the costume's first one, so its position is measured there and
    // it follows that piece's movement. It is of use only from the second entry on.
    Parent parent = Parent::UpperBody;
    float rotation = 0;
    // 1 and 2: the mutant's two pulses.
    int pulse = 0;
};

struct Costume {
    int accessory;
    bool hidesAntennae;
    bool hidesBelt;
    // Room for six pieces, which the spider and fast food costumes fill. Shorter rows leave the
    // rest with a null image; a costume with more pieces needs a larger array here.
    CostumePiece pieces[6];
};

// Costumes without a row, such as 0 and 22 to 24, add no pieces. Each slot from 1 to 32 occurs
// once in the whole table, so a slot number tells the control step both the costume and the piece;
// reusing one would give a piece another costume's movement.
const Costume kCostumes[] = {
    {1, true, false, {{"accessories_pumpkin_1.png", {2, 25}}}},
    {2, false, false, {{"accessories_robber_1.png", {0, 26}}, {"accessories_robber_2.png", {-8, -2}}}},
    {3, true, false,
     {{"accessories_hunter_hat_3.png", {6, 31}, {0.25f, 0.694444f}, -1, 13},
      {"accessories_hunter_hat_2.png", {-4, 33}, {0.675f, 0.775f}, 0, 14},
      {"accessories_hunter_hat_1.png", {5, 36}}}},
    {4, true, false, {{"accessories_cowboy_hat.png", {2, 34}}}},
    {5, false, false,
     {{"accessories_scarf_2.png", {-10, 29}, {0.55f, 0.9f}, 0, 15}, {"accessories_scarf_1.png", {0, 29}}}},
    {6, true, false,
     {{"accessories_black_hat_2.png", {3, 21}},
      {"accessories_black_hat_1.png", {1, 35}, kCentre, 0, 0, Parent::UpperBody, -6}}},
    {7, true, false,
     {{"accessories_cook_1.png", {0, 42}},
      {"accessories_cook_2.png", {4, 18}, {0.772727f, 0.65f}, 0, 11},
      {"accessories_cook_3.png", {9, 18}, {0.222222f, 0.625f}, 0, 12}}},
    {8, true, false,
     {{"accessories_chicken_4.png", {3, 18}},
      {"accessories_chicken_2.png", {-2, 40}, {0.714286f, 0.115385f}, 0, 7},
      {"accessories_chicken_3.png", {8, 32}, {0.181818f, 0.666667f}, 0, 8},
      {"accessories_chicken_1.png", {3, 34}}}},
    {9, true, false,
     {{"accessories_spider_3.png", {8, 33}, {0.25f, 0.795455f}, 0, 16},
      {"accessories_spider_2.png", {1, 29}},
      {"accessories_spider_4.png", {-4, 32}, {0.708333f, 0.816667f}, 0, 17},
      {"accessories_spider_5.png", {-7, 35}, {0.694444f, 0.821429f}, 0, 18},
      {"accessories_spider_6.png", {-11, 37}, {0.785714f, 0.875f}, 0, 19},
      {"accessories_spider_1.png", {1, 35}}}},
    {10, true, false,
     {{"accessories_goblin_3.png", {9, 31}, {0.386364f, 0.3f}, 0, 9},
      {"accessories_goblin_1.png", {1, 30}},
      {"accessories_goblin_2.png", {-5, 28}, {0.75f, 0.333333f}, 0, 10}}},
    {11, false, false, {{"accessories_wintercap_1.png", {1, 27}}}},
    {12, true, false,
     {{"accessories_wolf_1.png", {1, 14}, {0.5f, 0.25f}, 0, 1},
      {"accessories_wolf_2.png", {-5, 14}, {0.5f, 0.789474f}, -4, 2, Parent::BackLayer}}},
    {13, true, false,
     {{"accessories_devil_1.png", {1, 29}},
      {"accessories_devil_2.png", {10, 16}, kCentre, -1},
      {"accessories_devil_3.png", {2, 4}, {0.8125f, 0.413043f}, -8, 6, Parent::BackLayer}}},
    {14, true, false, {{"accessories_monster_1.png", {0, 29}}, {"accessories_monster_2.png", {12, 21}, kCentre, -1}}},
    {15, true, false,
     {{"accessories_goat_1.png", {3, 28}}, {"accessories_goat_2.png", {16, 15}, {0.5f, 0.655172f}, 5, 3}}},
    {16, true, false,
     {{"accessories_dragon_1.png", {2, 34}},
      {"accessories_dragon_3.png", {5, 44}, {0.75f, 0.303571f}, 0, 4},
      {"accessories_dragon_4.png", {-5, 43}, {0.770833f, 0.285714f}, 0, 5},
      {"accessories_dragon_2.png", {2, 34}}}},
    {17, true, false,
     {{"accessories_fast_food_3.png", {13, 30}, {0.442308f, 0.722222f}, 0, 20},
      {"accessories_fast_food_1.png", {-1, 21}},
      {"accessories_fast_food_5.png", {-2, 34}, {0.615385f, 0.236111f}, 0, 21},
      {"accessories_fast_food_4.png", {-11, 29}, {0.595238f, 0.638889f}, 0, 22},
      {"accessories_fast_food_6.png", {-11, 29}, {0.595238f, 0.638889f}, 0, 23},
      {"accessories_fast_food_2.png", {0, 34}}}},
    {18, false, false,
     {{"accessories_stalker_1.png", {-5, 10}, {0.409091f, 0.74f}, 2, 28},
      {"accessories_stalker_2.png", {-5, 10}, {0.409091f, 0.74f}, -10, 29}}},
    {19, false, false, {{"accessories_exterminator_1_1.png", {2, 12}}}},
    {20, false, true,
     {{"accessories_exterminator_2_1.png", {3, 16}}, {"accessories_exterminator_2_2.png", {12, 19}, kCentre, -10}}},
    {21, false, false,
     {{"accessories_sausage_1.png", {-9, 27}, {0.155172f, 0.222222f}, 1, 25},
      // The link (27) hangs from its top and is stretched down to the sausage (26), which swings sideways.
      {"accessories_sausage_3.png", {47, 42}, {0.5f, 1}, -1, 27, Parent::FirstPiece},
      {"accessories_sausage_2.png", {47, 18}, {0.529412f, 0.588235f}, 0, 26, Parent::FirstPiece}}},
    {25, false, false,
     {{"accessories_scifi_1.png", {1, 26}, kCentre, 1, 30}, {"accessories_scifi_4.png", {0, 6}, kCentre, 1, 31}}},
    {26, true, true,
     {{"accessories_seamonster_2.png", {2, 17}, kCentre, -1},
      {"accessories_seamonster_1.png", {2, 17}, kCentre, 3},
      {"accessories_seamonster_3.png", {-2, 38}, {0.28f, 0.36f}, 1, 24}}},
    {27, false, true,
     {{"accessories_diver_1.png", {1, 20}, kCentre, 3},
      {"accessories_diver_2.png", {-4, 22}, kCentre, 3},
      {"accessories_diver_3.png", {1, -1}, kCentre, 1}}},
    {28, false, false,
     {{"accessories_mutant_1.png", {6, 31}, {0.444444f, 0.472222f}, 3, 0, Parent::UpperBody, 0, 1},
      {"accessories_mutant_2.png", {-7, 28}, {0.525f, 0.5f}, 3, 0, Parent::UpperBody, 0, 2},
      {"accessories_mutant_3.png", {-7, 18}, {0.583333f, 0.458333f}, 3},
      {"accessories_mutant_4.png", {11, 10}, {0.458333f, 0.541667f}, 3}}},
    {29, true, false, {{"accessories_pilot_1.png", {1, 22}, kCentre, 3, 32}}},
};

// The robot has fewer expressions, so pictures repeat: three entries share d1 and two share e1.
// Each entry still becomes its own sprite, which keeps the nine face members usable for both
// bodies.
const std::array<const char*, 9> kRobotFaces = {
    "player_robot_head_a1.png", "player_robot_head_b1.png", "player_robot_head_c1.png",
    "player_robot_head_d1.png", "player_robot_head_d1.png", "player_robot_head_d1.png",
    "player_robot_head_e1.png", "player_robot_head_e1.png", "player_robot_head_g1.png"};
// The order is that of the member list in addFaceFrames, where d3 comes before d1 and d2; sorting
// the names would mix up the expressions.
const std::array<const char*, 9> kAlienFaces = {
    "player_alien_head_a1.png", "player_alien_head_b1.png", "player_alien_head_c1.png",
    "player_alien_head_d3.png", "player_alien_head_d1.png", "player_alien_head_d2.png",
    "player_alien_head_e1.png", "player_alien_head_e2.png", "player_alien_head_g1.png"};

// Seven points, the first repeated as the last, so the step closes without a jump when it starts
// over.
const std::vector<Vec2> kRobotFootPath = {{0, 2}, {-27, 23}, {-24, 35}, {-21, 29}, {24, 25}, {30, 21}, {0, 2}};
// Stretched by buildAlienBody before use, so these are not the final distances.
const std::vector<Vec2> kAlienFootPath = {{0, 0}, {-5, 8}, {-2, 20}, {0, 25}, {15, 10}, {21, 6}, {0, 0}};
// One time for each of the seven points of either foot path; a path with another number of points
// needs its own times.
const std::vector<float> kFootTimes = {0, 0.2f, 0.4f, 0.5f, 0.7f, 0.8f, 1.0f};

// Gives an empty pointer when the picture cannot be made. Limbs, belt and antennae treat that as
// failure, while face frames and costume pieces are left out.
std::shared_ptr<engine::Sprite> sprite(const char* image, const Vec2& position, const Vec2& anchor) {
    auto made = GNUtils::createSprite(image);
    if (!made) return made;
    made->setPosition(position);
    made->setAnchorPoint(anchor);
    return made;
}

void attach(const std::shared_ptr<engine::Sprite>& child, engine::Node* parent, int z) {
    // Skipping a missing child or parent lets one list in drawBodyInOrder serve both the robot and
    // the alien.
    if (child && parent) parent->addChild(child.get(), z);
}

// The pulse of the mutant's pieces: a first wait, up to 1.1 and back, a last wait, forever.
void pulse(engine::Sprite& piece, float firstWait, float lastWait) {
    using namespace engine::act;
    // One round lasts the two waits plus 0.3 s. With waits of 0.1 and 1.2 s, or 0.5 and 0.8 s, it
    // comes to 1.6 s both times, so the mutant's two pieces keep beating 0.4 s apart and never
    // drift together.
    piece.run(forever(sequence({delay(firstWait), sineOut(scaleTo(0.15f, 1.1f)), sineInOut(scaleTo(0.15f, 1.0f)),
                                delay(lastWait)})));
}

} // namespace

// Reads the jetpack model chosen in init and hangs the sprite on the back layer, which must exist
// by then. A missing sprite fails the whole body; a missing flame animation only leaves the flame
// blank.
bool Player::buildJetpack() {
    _jetpackFlame = GNUtils::createSprite("empty.png");
    _jetpackSprite = GNUtils::createSprite(_usesCityJetpack ? "alien_jetpack_2.png" : "alien_jetpack.png");
    if (!_jetpackFlame || !_jetpackSprite) return false;
    _jetpackFlame->setPosition(_usesCityJetpack ? Vec2(11, 6) : Vec2(11, 8));
    // Anchored at its lower left corner, so the flame's position and the jetpack's own are both
    // counted from there.
    _jetpackSprite->setAnchorPoint(Vec2(0, 0));
    // The top middle stays fixed, so the flame grows downwards out of the nozzle when it is scaled
    // up from 0.
    _jetpackFlame->setAnchorPoint(Vec2(0.5f, 1));
    _jetpackFlame->setScale(0);
    _jetpackSprite->addChild(_jetpackFlame.get(), -1);
    // The two series look alike: jetpack_flame_2.png is the second frame of the normal model,
    // jetpack_flame_2_1.png the first frame of the city model.
    const char* format = _usesCityJetpack ? "jetpack_flame_2_%d.png" : "jetpack_flame_%d.png";
    std::vector<std::string> frames;
    for (int i = 1; i <= 4; ++i) frames.push_back(GNUtils::sprintf(format, i));
    // Four frames of 0.05 s repeat every 0.2 s. The animation runs from the start, even while
    // scale 0 hides the flame.
    if (engine::Animation* flame = engine::Animation::createWithFrameNames(frames, 0.05f)) {
        _jetpackFlame->run(engine::act::forever(engine::act::animate(flame)));
    }
    const bool robot = _actorTemplate == ActorTemplateRobotPlayer;
    // The robot is tested first, so it uses one position for both jetpack models; only the alien's
    // depends on the model.
    _jetpackSprite->setPosition(robot ? Vec2(-25, -4) : _usesCityJetpack ? Vec2(-24, -3) : Vec2(-27, -6));
    _jetpackSprite->setVisible(false);
    // Depth -5 puts it between the back-layer costume pieces: the wolf's at -4 lies in front of
    // it, the devil's at -8 behind it.
    attach(_jetpackSprite, _backLayerContainer.get(), -5);
    return true;
}

namespace {

// Makes the body's limbs, with the images a costume gives the alien hunter, and gives them their roles: leg 1 and
// arm 2 are the far side.
bool wearLimbs(Player& p, const LimbRow (&rows)[12], int accessory) {
    // Listed in the order of Limb. The numbering crosses over: the front arm is number 1, but the
    // front leg, foot and tip are number 2. FrontLeg has the value 6 and so fills _legSprite2.
    std::shared_ptr<engine::Sprite>* roles[] = {&p._torsoSprite,     &p._headHolder,      &p._upperArmSprite1,
                                                &p._upperArmSprite2, &p._forearmSprite1,  &p._forearmSprite2,
                                                &p._legSprite2,      &p._legSprite1,      &p._footSprite2,
                                                &p._footSprite1,     &p._footTipSprite2,  &p._footTipSprite1};
    for (const LimbRow& row : rows) {
        const char* image = row.image;
        // The search runs through the whole table, so the last match would win if a costume listed
        // a limb twice.
        for (const LimbVariant& variant : kLimbVariants) {
            if (variant.accessory == accessory && variant.limb == row.limb) image = variant.image;
        }
        // A reference to the player's own member, so the assignment below fills the body directly.
        auto& limb = *roles[static_cast<int>(row.limb)];
        limb = sprite(image, row.position, row.anchor);
        // Stops at the first missing picture. Limbs made so far stay in the player, and the false
        // travels up through buildBody to init.
        if (!limb) return false;
    }
    return true;
}

} // namespace

// The order matters: limbs must exist before the template's part hangs tips on feet and faces on
// the head holder, and the belt and antennae must exist before drawBodyInOrder attaches them and
// the costume hides them.
bool Player::buildBody() {
    if (!buildJetpack()) return false;
    const bool robot = _actorTemplate == ActorTemplateRobotPlayer;
    _recoilFactor = robot ? 2.0f : 7.0f;
    // Has to happen before wearLimbs: the variants are alien pictures and would otherwise replace
    // the robot's limbs by costume number.
    if (robot) _accessoryId = 0;
    if (!wearLimbs(*this, robot ? kRobotLimbs : kAlienLimbs, _accessoryId)) return false;
    if (!(robot ? buildRobotBody() : buildAlienBody())) return false;
    // Depth of the near leg and foot. The robot's stand in front at 3; the alien's share -3 with
    // the far leg, so only the order of attaching tells the two legs apart.
    drawBodyInOrder(robot ? 3 : -3);
    if (!robot) buildCostume();
    return true;
}

bool Player::buildRobotBody() {
    // Depth -1 puts the robot's tips behind their feet; the alien's normally sit at 0.
    attach(_footTipSprite2, _footSprite2.get(), -1);
    attach(_footTipSprite1, _footSprite1.get(), -1);
    addFaceFrames(kRobotFaces);
    _robotAntennaBall = sprite("player_robot_antenna_ball.png", Vec2(1, 48), kCentre);
    _robotAntennaLine = sprite("player_robot_antenna_line.png", Vec2(1, 39), Vec2(0.5f, 0.173913f));
    if (!_robotAntennaBall || !_robotAntennaLine) return false;
    // The ball's movement is computed from this stored point and a velocity, so it has to start
    // where the sprite is drawn.
    _robotAntennaBallPosition = _robotAntennaBall->position();
    // The tip is tinted here because placeFootPointsAndIK shades the far limbs but not the tips,
    // whose shade can depend on the costume.
    _footTipSprite1->setColour(kFarSide);
    placeFootPointsAndIK(14, 24, 16, 17, kRobotFootPath);
    return true;
}

bool Player::buildAlienBody() {
    const int accessory = _accessoryId;
    // Comes after wearLimbs, which has given the foot the normal anchor; the mutant's foot picture
    // has its joint elsewhere. Its tip also moves behind the foot in the next step.
    if (accessory == kMutant) _footSprite2->setAnchorPoint(Vec2(0.333333f, 0.65f));
    attach(_footTipSprite2, _footSprite2.get(), accessory == kMutant ? -1 : 0);
    attach(_footTipSprite1, _footSprite1.get(), 0);
    addFaceFrames(kAlienFaces);

    _weaponBelt = sprite("player_alien_weapon_belt.png", Vec2(13, 12), kCentre);
    // The cap keeps the antennae visible but swaps their pictures and raises them: balls by 3,
    // stalks by 2. The first ball then sits at (-9, 43) instead of (-9, 40).
    const bool cap = accessory == kWinterCap;
    const char* ball = cap ? "accessories_wintercap_2.png" : "player_alien_antenna_ball.png";
    const char* line = cap ? "accessories_wintercap_3.png" : "player_alien_antenna_line.png";
    const float lift = cap ? 3.0f : 0.0f;
    const float stalkLift = cap ? 2.0f : 0.0f;
    _antennaBall1 = sprite(ball, Vec2(-9, 40 + lift), kCentre);
    _antennaBall2 = sprite(ball, Vec2(-3, 42 + lift), kCentre);
    _antennaLine1 = sprite(line, Vec2(-3, 32 + stalkLift), Vec2(0.45f, 0.225f));
    _antennaLine2 = sprite(line, Vec2(3, 32 + stalkLift), Vec2(0.45f, 0.225f));
    if (!_weaponBelt || !_antennaBall1 || !_antennaBall2 || !_antennaLine1 || !_antennaLine2) return false;
    // Read after the lift has been applied, so with the cap the swinging starts from the raised
    // points.
    _antennaBall1Position = _antennaBall1->position();
    _antennaBall2Position = _antennaBall2->position();

    _footTipSprite1->setColour(accessory == kDiver ? kDiverFlipper : kFarSide);
    // A copy, because the shared path must stay unscaled for the next player that is built.
    std::vector<Vec2> path = kAlienFootPath;
    const Vec2 stretch = accessory == kDiver ? Vec2(0.88f, 0.65f) : Vec2(0.85f, 1.0f);
    // The point (15, 10) becomes (12.75, 10) normally and (13.2, 6.5) for the diver, whose feet
    // thus swing a little wider and much lower.
    for (Vec2& point : path) point = Vec2(point.x * stretch.x, point.y * stretch.y);
    // Leg and foot of 7 each give shorter limbs than the robot's 14 and 24, hence the separate
    // foot path.
    placeFootPointsAndIK(7, 7, 12, 14, path);
    return true;
}

// Gives the limbs their parents and depths. Arms, torso and head go on the upper body and move
// with it; legs and feet go on the player itself. The tips are not listed because they already
// hang on their feet.
void Player::drawBodyInOrder(int frontLegZ) {
    // Pieces the body lacks are null and skipped.
    engine::Node* upper = _upperBodyContainer.get();
    // The far arm lies behind the torso at -2 and the near arm in front of the head at 4.
    attach(_upperArmSprite2, upper, -2);
    attach(_forearmSprite2, upper, -2);
    attach(_legSprite1, this, -3);
    attach(_footSprite1, this, -3);
    attach(_torsoSprite, upper, 0);
    // A child of the torso, not of the upper body, so it keeps its place when the torso moves.
    attach(_weaponBelt, _torsoSprite.get(), 5);
    attach(_legSprite2, this, frontLegZ);
    attach(_footSprite2, this, frontLegZ);
    // The second antenna is the far one: it lies at 0 with the head holder, attached before it,
    // while the first lies in front at 2.
    attach(_antennaBall2, upper, 0);
    attach(_antennaLine2, upper, 0);
    attach(_headHolder, upper, 0);
    attach(_antennaBall1, upper, 2);
    attach(_antennaLine1, upper, 2);
    attach(_robotAntennaBall, upper, 0);
    attach(_robotAntennaLine, upper, 0);
    attach(_upperArmSprite1, upper, 4);
    attach(_forearmSprite1, upper, 4);
}

void Player::addFaceFrames(const std::array<const char*, 9>& names) {
    // Pairs with the name tables by index, so both must change together.
    std::shared_ptr<engine::Sprite>* frames[] = {&_headA1, &_headB1, &_headC1, &_headD3, &_headD1,
                                                 &_headD2, &_headE1, &_headE2, &_headG1};
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto frame = sprite(names[i], Vec2(0, 0), Vec2(0.434211f, 0.227273f));
        // A missing picture leaves its member empty and the others still load, so code that shows
        // a face has to allow for an empty frame.
        if (!frame) continue;
        frame->setVisible(i == 0);
        attach(frame, _headHolder.get(), 0);
        *frames[i] = frame;
    }
    // Must be the frame left visible above, so that the first change of face hides the right one.
    _faceSprite = _headA1;
}

// Expects the limbs to be made and at their rest positions, since foot targets and rest points are
// derived from them. The limbs get their parents only afterwards, in drawBodyInOrder.
void Player::placeFootPointsAndIK(float legLength, float footLength, float upperArmLength, float forearmLength,
                                  const std::vector<Vec2>& footPath) {
    for (engine::Sprite* far : {_legSprite1.get(), _footSprite1.get(), _forearmSprite2.get(), _upperArmSprite2.get(),
                                _antennaLine2.get(), _antennaBall2.get()}) {
        // The robot has no second antenna, so those two entries are null for it.
        if (far) far->setColour(kFarSide);
    }

    // The walking arm targets swing in front of the shoulders.
    for (auto* point : {&_armSwingPoint1, &_armSwingPoint2}) {
        // The second arm starts half a round later, so the arms swing in opposition.
        const bool first = point == &_armSwingPoint1;
        *point = AnimationPoint::createWithDefaultPosition(Vec2(0, 30), false, first ? 0.0f : 0.5f);
        if (!*point) continue;
        (*point)->updateWaypointsArray({{14, 0}, {14, -20}, {2, -10}, {14, 0}});
        (*point)->updateWaypointTimesArray({0, 0.4f, 0.7f, 1.0f});
        (*point)->updateBezierArray({false, false, true, false});
        (*point)->setPosition(6, 30);
        addChild(point->get());
    }

    // Each foot walks the body's path under its leg; the humanoid's walk phases stay.
    const float reach = legLength + footLength + 2;
    // Ties a foot's walking point to its rest position and to the leg above it. The front foot
    // belongs to leg 2 and the back foot to leg 1.
    struct Foot {
        AnimationPoint* point;
        engine::Vec2* rest;
        engine::Sprite* leg;
    };
    // The rest point lies straight below the leg's joint, 2 px further than leg and foot reach
    // together. For the alien the distance is 7 + 7 + 2 = 16, so the front leg at (-3, -3) rests
    // its foot at (-3, -19); for the robot it is 40, which gives (-2, -40).
    for (Foot foot : {Foot{_frontFootPoint.get(), &_frontFootDefaultPosition, _legSprite2.get()},
                      Foot{_backFootPoint.get(), &_backFootDefaultPosition, _legSprite1.get()}}) {
        if (!foot.leg) continue;
        *foot.rest = Vec2(foot.leg->position().x, foot.leg->position().y - reach);
        if (!foot.point) continue;
        // Both the default and the current position change, otherwise the foot would begin at the
        // spot the humanoid gave it.
        foot.point->_defaultPosition = *foot.rest;
        foot.point->updateWaypointsArray(footPath);
        foot.point->updateWaypointTimesArray(kFootTimes);
        // No segment is curved; the flag list takes its length from the path so the two always
        // match.
        foot.point->updateBezierArray(std::vector<bool>(footPath.size(), false));
        foot.point->setPosition(*foot.rest);
    }
    // Taken before anything animates the limbs, so later movement can be measured from the
    // untouched pose.
    if (_torsoSprite) _torsoRestPosition = _torsoSprite->position();
    if (_upperArmSprite1) _frontUpperArmRestPosition = _upperArmSprite1->position();

    // Builds a two-joint chain, upper limb first and then the lower one that hangs on it. Arms and
    // legs share the angle limits and differ in the lengths and the leg flag. For a leg the lower
    // joint is the foot; the tip is not part of the chain.
    auto chain = [](engine::Node* parent, const std::shared_ptr<engine::Sprite>& upper, float upperLength,
                    const std::shared_ptr<engine::Sprite>& lower, float lowerLength, bool leg) {
        auto ik = IKSystem::create();
        if (!ik || !parent) return ik;
        ik->addJoint(upper, upperLength, leg, 85, 180);
        ik->addJoint(lower, lowerLength, leg, 150, 0);
        parent->addChild(ik.get());
        return ik;
    };
    // Each chain hangs on the node that will hold its limbs, the player for legs and the upper
    // body for arms, so targets and limbs share one coordinate space.
    _legIK2 = chain(this, _legSprite2, legLength, _footSprite2, footLength, true);
    _legIK1 = chain(this, _legSprite1, legLength, _footSprite1, footLength, true);
    _armIK1 = chain(_upperBodyContainer.get(), _upperArmSprite1, upperArmLength, _forearmSprite1, forearmLength, false);
    _armIK2 = chain(_upperBodyContainer.get(), _upperArmSprite2, upperArmLength, _forearmSprite2, forearmLength, false);
    for (IKSystem* leg : {_legIK1.get(), _legIK2.get()}) {
        // Only the legs change their smoothing; the arm chains keep the value they were created
        // with.
        if (leg) leg->setSmoothingRatio(0.8f);
    }
    // First arm targets, in upper body coordinates; the far hand reaches 15 px further forward
    // than the near one.
    if (_armIK1) _armIK1->setTargetPoint(Vec2(16, 15));
    if (_armIK2) _armIK2->setTargetPoint(Vec2(31, 15));
}

// Runs for the alien only and as the last step, over a body that is already drawn in order.
void Player::buildCostume() {
    const Costume* costume = nullptr;
    for (const Costume& c : kCostumes) {
        if (c.accessory == _accessoryId) costume = &c;
    }
    if (!costume) return;
    if (costume->hidesAntennae) {
        for (engine::Sprite* part : {_antennaBall1.get(), _antennaBall2.get(), _antennaLine1.get(),
                                     _antennaLine2.get()}) {
            // Hidden rather than removed, so the members stay valid for the code that swings them.
            if (part) part->setVisible(false);
        }
    }
    if (costume->hidesBelt && _weaponBelt) _weaponBelt->setVisible(false);
    std::shared_ptr<engine::Sprite> first;
    for (const CostumePiece& piece : costume->pieces) {
        if (!piece.image) break;
        auto made = sprite(piece.image, piece.position, piece.anchor);
        // A piece without its picture is left out and the rest of the costume is still worn.
        if (!made) continue;
        if (piece.rotation != 0) made->setRotation(piece.rotation);
        engine::Node* parent = piece.parent == Parent::BackLayer  ? _backLayerContainer.get()
                               : piece.parent == Parent::FirstPiece ? first.get()
                                                                    : _upperBodyContainer.get();
        attach(made, parent, piece.z);
        // Set after attaching, so the first piece goes to the upper body or back layer and only
        // later ones can hang on it.
        if (!first) first = made;
        if (piece.pulse == 1) pulse(*made, 0.1f, 1.2f);
        if (piece.pulse == 2) pulse(*made, 0.5f, 0.8f);
        // Numbered pieces are stored for the control step to move. A piece with slot 0 has no
        // member in the player, so only its parent refers to it from here on.
        if (piece.slot > 0) costumePiece(piece.slot) = made;
    }
    // The rest point is (47, 18) in the first piece's space, 24 px below the top of the link at
    // (47, 42); the sideways swing and the link's stretch are measured from it.
    if (_accessoryId == kSausage && costumePiece(26)) _sausageRestPosition = costumePiece(26)->position();
}
