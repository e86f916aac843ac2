/*
 * Shows a neon sign as a fixed housing with one light picture on top that switches between two
 * frames. `initWithSignType` draws whether the sign flickers and which light it starts with;
 * `update` then counts the timers down by the frame-rate ratio and swaps the light when
 * `_flickerTimer` runs out. Food and open signs alternate long rests with bursts of quick swaps,
 * while other types swap at a fixed interval.
 */
#include "levels/BuildingNeonSign.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "levels/CatchWorld.h"

namespace {

struct SignPictures {
    const char* housing;
    const char* first;
    const char* second;
};

// Any type other than food and open gets the dragon's pictures.
const SignPictures& picturesOf(NeonSignTypes type) {
    static const SignPictures kFood{"city_neonsign_food.png", "city_neonsign_food_1.png",
                                    "city_neonsign_food_2.png"};
    static const SignPictures kDragon{"city_neonsign_dragon.png", "city_neonsign_dragon_1.png",
                                      "city_neonsign_dragon_2.png"};
    static const SignPictures kOpen{"city_neonsign_open.png", "city_neonsign_open_1.png",
                                    "city_neonsign_open_2.png"};
    if (type == NeonSignFood) return kFood;
    if (type == NeonSignOpen) return kOpen;
    return kDragon;
}

constexpr float kFlickerChance = 0.5f;
constexpr float kSecondLightChanceFlickering = 0.33f;
constexpr float kSecondLightChanceSteady = 0.8f;
constexpr float kDragonBlink = 120;   // ratio units
constexpr float kRattleCooldown = 12; // ratio units
constexpr float kFirstRattleChance = 0.6f;
constexpr float kBurstPauseChance = 0.2f;

} // namespace

std::shared_ptr<BuildingNeonSign> BuildingNeonSign::createWithSignType(NeonSignTypes type) {
    auto sign = gn_vantic_allocator<BuildingNeonSign>::alloc();
    if (!sign->initWithSignType(type)) return {};
    return sign;
}

int BuildingNeonSign::signWidthWithType(NeonSignTypes type) {
    return type == NeonSignFood || type == NeonSignOpen ? 2 : 3;
}

bool BuildingNeonSign::initWithSignType(NeonSignTypes type) {
    if (!GNBase<engine::Sprite>::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _signType = type;
    const SignPictures& pictures = picturesOf(type);
    _firstFrameName = pictures.first;
    _secondFrameName = pictures.second;
    addChild(GNUtils::createSpriteOrBlank(pictures.housing));

    float secondLightChance = kSecondLightChanceSteady;
    // Drawn before the starting light because it sets that light's odds: the second picture comes
    // up in 33% of flickering signs and 80% of steady ones.
    if (CatchWorld::unitRandom() < kFlickerChance) {
        _flickers = true;
        secondLightChance = kSecondLightChanceFlickering;
    }
    _showsSecondFrame = CatchWorld::unitRandom() < secondLightChance;
    // Overrides the draw only after the light is chosen, so a dragon may still start with the
    // steady odds.
    if (type != NeonSignFood && type != NeonSignOpen) _flickers = true;

    _lightSprite = GNUtils::createSpriteOrBlank(_showsSecondFrame ? _secondFrameName : _firstFrameName);
    addChild(_lightSprite);
    _flickerTimer = DravikMathUtil::randomNumberFrom(30, 60);
    // One swap is left in the opening burst; the next expiry swaps back and begins a long rest, so
    // the sign rests on the light drawn above.
    _flickerCount = 1;
    scheduleFrameUpdate();
    return true;
}

void BuildingNeonSign::update(float) {
    if (!_flickers) return;
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    if (_rattleCooldown >= 0) _rattleCooldown -= ratio;
    _flickerTimer -= ratio;
    if (_flickerTimer > 0) return;

    if (_signType != NeonSignFood && _signType != NeonSignOpen) {
        _flickerTimer = kDragonBlink;
    } else {
        // The cooldown outlasts most gaps in a burst. With gaps of 5 units it runs out on the
        // third swap after a rattle, so two swaps in between are silent.
        if (_rattleCooldown <= 0) {
            static const std::string kRattles[] = {"neon_rattle_1.aifc", "neon_rattle_2.aifc"};
            const std::string& rattle = kRattles[CatchWorld::unitRandom() < kFirstRattleChance ? 0 : 1];
            SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(rattle, DravikMathUtil::randomFloatFrom(0.2f, 0.7f),
                                                                 position());
            _rattleCooldown = kRattleCooldown;
        }
        if (_flickerCount > 0) {
            _flickerCount -= 1;
            _flickerTimer = DravikMathUtil::randomNumberFrom(2, 7);
            // One gap in five within a burst is stretched, which breaks up the rhythm.
            if (CatchWorld::unitRandom() < kBurstPauseChance) _flickerTimer = DravikMathUtil::randomNumberFrom(20, 30);
        } else {
            int count = static_cast<int>(DravikMathUtil::randomNumberFrom(2, 12));
            // A cycle makes `count` swaps plus the one that starts the next rest. An odd count
            // makes that total even, so each long rest shows the same picture: a draw of 4 becomes
            // 5 and gives 6 swaps.
            if (count % 2 == 0) count += 1;
            _flickerCount = count;
            _flickerTimer = DravikMathUtil::randomNumberFrom(60, 360);
        }
    }
    _showsSecondFrame = !_showsSecondFrame;
    showLight();
}

void BuildingNeonSign::showLight() {
    DravikUtil::changeFrameForSprite(_lightSprite, _showsSecondFrame ? _secondFrameName : _firstFrameName);
}
