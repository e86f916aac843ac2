// The controls' buttons: holder sprites that show nothing themselves, their faces, and the touch rectangles the
// touch handling tests.
#include "hud/Controls.h"

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "hud/ChallengeIndicator.h"

namespace act = engine::act;

namespace {

// Item buttons reach this far below their face, so that a thumb resting on the screen's edge still hits them.
constexpr float kThumbReach = 100;
// Only the pick-up sign is added with an explicit z; the trap button's other children are added
// without one.
constexpr int kPickUpSignZ = 1;

// Can come back null, so each caller tests the result before using it. Positioning, scaling or
// hiding a holder carries over to the faces added to it.
std::shared_ptr<engine::Sprite> holder() {
    return GNUtils::createSprite("empty_hud.png", engine::Vec2(0, 0), 1, engine::Vec2(0, 0));
}

// The result is null if the sprite could not be made. With a null parent the sprite is returned
// unattached, with its anchor and visibility left as created. Callers that drop the result, as for
// the shine pictures, rely on the parent to keep the child alive.
std::shared_ptr<engine::Sprite> face(engine::Node* parent, const char* frame, bool visible = true,
                                     const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f)) {
    auto sprite = GNUtils::createSprite(frame);
    if (!sprite || !parent) return sprite;
    sprite->setAnchorPoint(anchor);
    sprite->setVisible(visible);
    parent->addChild(sprite.get());
    return sprite;
}

// The first leg runs from whatever scale the node has now to the first value, so a node already at
// that scale starts without a visible change. One full cycle lasts twice the given seconds.
void pulseForever(engine::Node* node, float from, float to, float seconds) {
    node->run(act::forever(act::sequence({act::sineInOut(act::scaleTo(seconds, from)),
                                          act::sineInOut(act::scaleTo(seconds, to))})));
}

// The offset is a target position in the parent's space, not a step from where the node stands,
// and the way back ends at (0, 0). Use it only on nodes that rest at their parent's origin.
void bobForever(engine::Node* node, const engine::Vec2& by, float seconds) {
    node->run(act::forever(act::sequence({act::sineInOut(act::moveTo(seconds, by)),
                                          act::sineInOut(act::moveTo(seconds, engine::Vec2(0, 0)))})));
}

} // namespace

// The rectangle and the holder share a centre: x runs from p.x - 40u to p.x + 106u, whose middle
// is p.x + 33u, and y is centred on p.y - 33u in the same way. Change the rectangle and the
// position together.
void Controls::addPauseButtonToPosition(const engine::Vec2& p) {
    const float u = _uiScale;
    _pauseButtonRect = engine::Rect(p.x - 40 * u, p.y - 66 * u - 40 * u, 146 * u, 146 * u);
    if (!(_pauseButton = holder())) return;
    _pauseButton->setPosition(p.x + 33 * u, p.y - 33 * u);
    _pauseButton->setScale(u);
    _hudRoot->addChild(_pauseButton.get());
    _pauseButtonImage = face(_pauseButton.get(), "pause_button.png");
    _pauseButtonPressedImage = face(_pauseButton.get(), "pause_button_pressed.png", false);
}

// Mirrors the pause button to the left of p: the rectangle spans p.x - 106u to p.x + 40u, centred
// on p.x - 33u.
void Controls::addDebugButtonToPosition(const engine::Vec2& p) {
    const float u = _uiScale;
    _debugButtonRect = engine::Rect(p.x - 106 * u, p.y - 106 * u, 146 * u, 146 * u);
    if ((_debugButton = holder())) {
        _debugButton->setPosition(p.x - 33 * u, p.y - 33 * u);
        _debugButton->setScale(u);
        _hudRoot->addChild(_debugButton.get());
        _debugButtonImage = face(_debugButton.get(), "pause_button.png");
    }
    // Shipped play, or the switch that hides it, keeps the button away from every touch.
    const auto debug = DebugVariables::sharedVariables();
    // Hiding the sprite does not change the rectangle, so both are needed. This must come after
    // the normal rectangle is set above, or that assignment would bring the touch area back.
    if (debug->releaseBuild || debug->debugButtonHidden) {
        if (_debugButton) _debugButton->setVisible(false);
        _debugButtonRect = engine::Rect(-5000, -5000, 0, 0);
    }
}

// Builds one button by id, fills the members belonging to that id and returns the holder placed at
// p, or null. The rectangles already include the HUD scale, but the holder itself is given no
// scale here.
std::shared_ptr<engine::Sprite> Controls::addSimpleButtonToPosition(const engine::Vec2& p, int id) {
    const float s = _hudScale;
    auto button = holder();
    if (!button) return {};
    // The reach is added to the height as well as taken from the bottom, so the top edge stays
    // put. With s = 1 and p.y = 150, the rectangle runs from -18 to 218.
    const engine::Rect item(p.x - 68 * s, p.y - 68 * s - kThumbReach, 136 * s, 136 * s + kThumbReach);
    switch (id) {
    case BaitButton:
        _baitButtonRect = item;
        _baitButtonBackground = face(button.get(), "hud_item_bg.png");
        _baitButtonIcon = face(button.get(), "inventory_bait_normal.png", false);
        // The slots start as hidden blank sprites, and any of them may be null if its sprite could
        // not be made.
        for (auto& slot : _baitItemIcons) slot = face(button.get(), "empty_hud.png", false);
        break;
    case TrapButton:
        _trapButtonRect = item;
        // Lies wholly inside the item rectangle: with s = 1 it covers p.y - 55 to p.y + 39,
        // against p.y - 168 to p.y + 68. A touch on it therefore hits both, and the order of the
        // tests matters.
        _trapPickUpRect = engine::Rect(p.x - 68 * s, p.y - 55 * s, 136 * s, 94 * s);
        _trapButtonBackground = face(button.get(), "hud_item_bg.png");
        if ((_trapChallengeIcon = ChallengeIndicator::createWithType(false))) {
            _trapChallengeIcon->setPosition(40, 40);
            _trapChallengeIcon->activateIcon(true);
            _trapChallengeIcon->setVisible(false);
            button->addChild(_trapChallengeIcon.get());
        }
        if ((_trapPickUpSign = GNUtils::createSprite("pick_up_sign.png"))) {
            // Anchored at the middle of its bottom edge, the sign grows upwards from its position
            // when its scale changes. It starts in the hidden pose, set by scale and position
            // rather than by visibility.
            _trapPickUpSign->setAnchorPoint(engine::Vec2(0.5f, 0));
            _trapPickUpSign->setScale(_pickUpSignHiddenScale);
            _trapPickUpSign->setPosition(_pickUpSignHiddenPosition);
            button->addChild(_trapPickUpSign.get(), kPickUpSignZ);
            // A child of the sign, not of the button, so it moves and scales along with the sign.
            if ((_pickUpSignTrapIcon = face(_trapPickUpSign.get(), "inventory_trap_normal.png"))) {
                _pickUpSignTrapIcon->setPosition(58, 12);
                _pickUpSignTrapIcon->setScale(1.1f);
            }
        }
        break;
    case PrimaryChangeButton:
        // Two copies of the same picture, of which only the first starts visible. This case sets
        // no touch rectangle.
        _primaryWeaponChangeImage = face(button.get(), "weapon_changing_button.png");
        _primaryWeaponChangeImageAlt = face(button.get(), "weapon_changing_button.png", false);
        for (auto& slot : _primaryWeaponIcons) slot = face(button.get(), "empty_hud.png", false);
        face(button.get(), "weapon_changing_button_shine.png");
        break;
    case SecondaryChangeButton:
        _secondaryWeaponChangeImage = face(button.get(), "weapon_changing_button.png");
        _secondaryWeaponChangeImageAlt = face(button.get(), "weapon_changing_button.png", false);
        for (auto& slot : _secondaryWeaponIcons) slot = face(button.get(), "empty_hud.png", false);
        face(button.get(), "weapon_changing_button_shine.png");
        break;
    case GenericChangeButton:
        // The inner holder groups picture, text and shine so that the pulse below scales them as
        // one, while the challenge icon, added to the outer holder, keeps its size.
        if ((_genericWeaponChangeImage = holder())) {
            button->addChild(_genericWeaponChangeImage.get());
            face(_genericWeaponChangeImage.get(), "weapon_changing_button.png");
            if (auto text = TextContainer::create(
                    TextManager::sharedManager()->localizedStringForKey("TEXT_GAMEPLAY_CHANGE_WEAPON"), TextStyles(0),
                    0.3f, true, 100, 0, engine::TextHAlign::Center, engine::TextVAlign::Center)) {
                text->updateOpacity(0.5f);
                _genericWeaponChangeImage->addChild(text.get());
            }
            face(_genericWeaponChangeImage.get(), "weapon_changing_button_shine.png");
        }
        if ((_weaponChallengeIcon = ChallengeIndicator::createWithType(false))) {
            _weaponChallengeIcon->setPosition(-60, 40);
            _weaponChallengeIcon->activateIcon(true);
            _weaponChallengeIcon->setVisible(false);
            button->addChild(_weaponChallengeIcon.get());
        }
        if (_showWeaponChangeHint) {
            if (_genericWeaponChangeImage) pulseForever(_genericWeaponChangeImage.get(), 1.0f, 0.9f, 0.4f);
            // The hint hangs on the button layer rather than on the button, hence the layer
            // coordinates. Hiding or moving the button leaves the hint as it is.
            if ((_weaponChangeHint = holder())) {
                _weaponChangeHint->setPosition(p.x, p.y + 50);
                _weaponChangeHint->setVisible(false);
                _buttonLayer->addChild(_weaponChangeHint.get());
                // The anchor at the middle of the right edge makes the quarter turn pivot on that
                // end. The arrow is never given a position, which the bobbing relies on.
                if (auto arrow = face(_weaponChangeHint.get(), "hud_tutorial_arrow.png", true, engine::Vec2(1, 0.5f))) {
                    arrow->setScale(0.65f);
                    arrow->setRotation(90);
                    bobForever(arrow.get(), engine::Vec2(0, 10), 1);
                }
            }
        }
        break;
    case ShootButton: {
        // With s = 1 and p.y = 150 the bottom edge is at -19, or at 81 with the experimental
        // controls; the top is 219 either way.
        const float reach = _experimentalControls ? 0 : kThumbReach;
        _shootButtonRect = engine::Rect(p.x - 69 * s, p.y - 69 * s - reach, 138 * s, 138 * s + reach);
        const char* faces[] = {"shoot_button_harpoon.png", "shoot_button_net.png", "shoot_button_tranquilizer.png",
                               "shoot_button_freezer.png", "shoot_button_tesla.png", "shoot_button_harpoon.png"};
        // The loop is bounded by the member array, so that array must not have more entries than
        // the six names above. All faces start hidden, and the harpoon picture serves both the
        // first and the last index.
        for (std::size_t i = 0; i < _shootButtonImages.size(); ++i)
            _shootButtonImages[i] = face(button.get(), faces[i], false);
        break;
    }
    // An unknown id returns null, and the holder made above is released without having been
    // attached.
    default:
        return {};
    }
    _buttonLayer->addChild(button.get());
    button->setPosition(p);
    return button;
}

// The point p is an offset from the left and bottom edges, not a screen position. The jump button
// takes only its height from p and is placed from the right edge.
void Controls::addMoveControlsToPosition(const engine::Vec2& p, bool bossLevel) {
    const float s = _hudScale;
    const float X = _leftEdge + p.x, Y = _bottomEdge + p.y;
    const float R = _rightEdge, W = _screenSize.width, H = _screenSize.height;
    if (_experimentalControls) {
        // Screen regions only: the left and right strips steer, the upper half jumps.
        _leftButtonRect = engine::Rect(0, 0, 200, H);
        _rightButtonRect = engine::Rect(W - 200, 0, 200, H);
        _jumpButtonRect = engine::Rect(0, 0.5f * H, W, H);
    } else if (bossLevel) {
        // On boss levels the left members serve as up and the right members as down. The two areas
        // are stacked and meet at Y + 110s: with s = 1 and Y = 200, down covers 90 to 310 and up
        // covers 310 to 420.
        _leftButtonRect = engine::Rect(X - 60 * s, Y + 110 * s, 242 * s, 110 * s);
        _rightButtonRect = engine::Rect(X - 60 * s, Y - 110 * s, 242 * s, 220 * s);
        _jumpButtonRect = engine::Rect(R - 164 * s, Y, 244 * s, 105 * s);
    } else {
        // The extra 100 widens the area outwards only, so its right edge stays at X + 114s, where
        // the right button's area begins. With s = 1 and X = 300 it spans 140 to 414.
        _leftButtonRect = engine::Rect(X - 60 * s - 100, Y - 160 * s, 174 * s + 100, 270 * s);
        // The width keeps the bottom margin of its formula (0 on every screen here).
        _rightButtonRect = engine::Rect(X + 114 * s, Y - 160 * s, 182 * s + 20 + _bottomEdge, 270 * s);
        _jumpButtonRect = engine::Rect(R - 164 * s, Y - 160 * s, 244 * s, 265 * s);
    }
    // Assigns through the reference, so a failed holder leaves the member null, which the checks
    // below depend on.
    auto place = [&](std::shared_ptr<engine::Sprite>& button, const engine::Vec2& at, const engine::Vec2& anchor) {
        if (!(button = holder())) return;
        button->setAnchorPoint(anchor);
        button->setPosition(at);
        _buttonLayer->addChild(button.get());
        button->setScale(s);
    };
    if (bossLevel) {
        place(_leftButton, engine::Vec2(X + 6 * s, Y + 150 * s), engine::Vec2(0, 1));
        place(_rightButton, engine::Vec2(X + 6 * s, Y + 40 * s), engine::Vec2(0, 0));
    } else {
        place(_leftButton, engine::Vec2(X + 122 * s, Y + 40 * s), engine::Vec2(0, 0));
        place(_rightButton, engine::Vec2(X + 120 * s, Y + 40 * s), engine::Vec2(0, 0.5f));
    }
    place(_jumpButton, engine::Vec2(R - 102 * s, Y + 40 * s), engine::Vec2(0.5f, 0.5f));
    // In the normal layout the left face ends at its anchor and the right face starts at its own,
    // so they spread apart from nearly the same x. On boss levels both start at the left and line
    // up in a column.
    const engine::Vec2 sideAnchor = bossLevel ? engine::Vec2(0, 0.5f) : engine::Vec2(1, 0.5f);
    if (_leftButton) {
        _leftButtonImage = face(_leftButton.get(), bossLevel ? "controlbutton_up_bossgameplay.png" : "move_button_left.png",
                                true, sideAnchor);
        _leftButtonPressedImage = face(_leftButton.get(),
                                       bossLevel ? "controlbutton_up_bossgameplay_pressed.png"
                                                 : "move_button_left_pressed.png",
                                       false, sideAnchor);
    }
    if (_rightButton) {
        _rightButtonImage = face(_rightButton.get(),
                                 bossLevel ? "controlbutton_down_bossgameplay.png" : "move_button_right.png", true,
                                 engine::Vec2(0, 0.5f));
        _rightButtonPressedImage = face(_rightButton.get(),
                                        bossLevel ? "controlbutton_down_bossgameplay_pressed.png"
                                                  : "move_button_right_pressed.png",
                                        false, engine::Vec2(0, 0.5f));
    }
    if (_jumpButton) {
        _jumpButtonImage = face(_jumpButton.get(), "move_button_jump.png");
        _jumpButtonPressedImage = face(_jumpButton.get(), "move_button_jump_pressed.png", false);
    }
    // The holders are hidden rather than the faces, so the normal and pressed pictures keep their
    // own visibility.
    for (auto* button : {_leftButton.get(), _rightButton.get(), _jumpButton.get()}) {
        if (button && _experimentalControls) button->setVisible(false);
    }
    // Only the sprite is hidden; the jump rectangle set above keeps its value.
    if (_jumpButton && (bossLevel || _noItemButtons)) _jumpButton->setVisible(false);
}
