/*
 * Builds and runs the sprites of small effects. A kind number and a few random draws become a
 * KindSpec, initWithWorld copies that into the particle's fields, and update then moves the
 * particle once per call. Each update applies wind, tests for rest, steps and bounces, turns, adds
 * gravity and damping, and finally handles life, colour and water. Ending has two stages:
 * fadeParticle takes one fade step per call until nothing is left, then finish stops the updates
 * and, unless the particle is kept, detaches it. The behaviour class selects the style of fade and
 * growth, so a new kind needs a class that suits both.
 */
#include "gameplay/Box2dParticle.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "app/GameState.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/NearbyFixtureBounds.h"
#include "hud/RayCastCallbackForParticles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = 57.29578f;
const engine::Color3B kWaterTint(205, 220, 255);

// A draw from 0 to 1; pick is written to cope with a result of exactly 1.
float random01() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

// One of the frames, each equally likely.
std::string pick(const std::vector<std::string>& frames, float r) {
    // With four frames, 0.6 gives 2.4 and so index 2, while 1.0 gives 4, which the next line
    // clamps to 3. The list must not be empty, because size() - 1 would wrap around.
    std::size_t i = static_cast<std::size_t>(r * static_cast<float>(frames.size()));
    return frames[std::min(i, frames.size() - 1)];
}

// Joins stem, number and extension: "wood_particle_" with 2 gives "wood_particle_2.png". The
// numbers are listed one by one because some sets skip a number, such as 1, 2, 4.
std::vector<std::string> numbered(const std::string& stem, std::initializer_list<int> numbers) {
    std::vector<std::string> frames;
    for (int n : numbers)
        frames.push_back(stem + std::to_string(n) + ".png");
    return frames;
}

// What a kind looks like and how it behaves.
struct KindSpec {
    // These defaults are what a kind without its own case ends up with, and each case below
    // overrides just the fields it needs.
    std::string frame = "empty.png";
    float scale = 0.75f;
    int behaviourClass = 0;
    float spinRange = 0;
    float spinDamping = 1;
    bool spins = true;
    // fadeStart and fadeSpeed (in 255ths per fade step) serve classes 0 to 2; classes 3 and 4 fade
    // from 1 by fadeStep instead.
    float fadeStart = 1;
    float fadeSpeed = 30;
    float growth = 0.01f;
    float fadeStep = 0.1f;
    float colourTime = 0.2f;
    engine::Color3B colour = engine::Color3B::WHITE;
    bool hitsActors = false;
    bool keep = false;
    bool wind = false;
    bool bubble = false;
    bool sink = false;
    bool rotateToVelocity = false;
    // Replaces the damping passed in by the creator.
    bool ownDamping = false; // damping x 0.98, y 1
    float fadeIn = 0;
};

// r0 is drawn once by the caller and feeds the colour of kinds 19, 20 and 25 and the frame of 26
// and 27; other random values come from fresh draws.
KindSpec specFor(int kind, float r0) {
    KindSpec k;
    auto r = [] { return random01(); };
    const int world = GameState::sharedState()->currentWorldTheme;
    auto smoke = [&](const char* frame, float scaleBase, float scaleRange, float colourBase, float colourRange,
                     float growth) {
        k.frame = frame;
        k.scale = scaleBase + scaleRange * r();
        k.behaviourClass = 2;
        k.spinRange = 0.9f;
        // Must match the start of the colour ramp for class 2 in update, which begins at green 100
        // and blue 0; otherwise the colour would jump on the first frame.
        k.colour = engine::Color3B(255, 100, 0);
        k.colourTime = colourBase + colourRange * r();
        k.fadeStart = 0.9f - 0.3f * r();
        // Gives 3 to 8 per step. From an opacity of 0.9, a speed of 3 takes 77 fade steps; from
        // 0.6, a speed of 8 takes 20.
        k.fadeSpeed = std::round(3.0f + 5.0f * r());
        k.growth = growth;
    };
    auto flame = [&](std::vector<std::string> frames, float scaleRange) {
        k.frame = pick(frames, r());
        k.scale = 0.7f + scaleRange * r();
        k.behaviourClass = 4;
        k.spinRange = 20;
        k.spinDamping = 0.95f;
        // Between 0.02 and 0.06 per step, so the fade lasts roughly 17 to 50 steps.
        k.fadeStep = 0.02f + 0.04f * r();
    };
    switch (kind) {
    case 0:
    case 1:
        k.frame = pick({"blood_drop_big_1.png", "blood_drop_big_2.png"}, r());
        k.scale = 1.0f - 0.7f * r();
        k.spinRange = 10;
        break;
    case 2:
        k.frame = pick({"spark_particle_1.png", "spark_particle_4.png"}, r());
        k.scale = 0.5f + 0.5f * r();
        k.spinRange = 20;
        k.spinDamping = 0.95f;
        break;
    case 3:
    case 4:
        k.frame = pick({"spark_particle_2.png", "spark_particle_3.png"}, r());
        k.scale = kind == 3 ? 0.2f + 0.8f * r() : 1.0f + 0.8f * r();
        k.spinRange = 20;
        k.spinDamping = 0.95f;
        break;
    case 5:
        k.frame = "spark_square_2.png";
        k.scale = 0.5f;
        // 90 / 255 is about 0.35 per step, so this kind is gone on the third fade step.
        k.fadeSpeed = 90;
        break;
    case 6:
    case 7:
        k.frame = "jetpack_ring.png";
        k.scale = 0.7f;
        k.behaviourClass = 1;
        k.spins = false;
        k.fadeSpeed = 15;
        k.growth = kind == 6 ? 0.025f : 0.015f;
        if (kind == 7) k.fadeStart = 0.6f;
        break;
    case 8:
    case 9:
        k.frame = "swamp_bubble.png";
        k.scale = 0.2f + (kind == 8 ? 0.4f : 0.8f) * r();
        k.behaviourClass = 3;
        k.hitsActors = true;
        break;
    case 10:
        k.frame = pick(numbered("wood_particle_", {1, 2, 3, 4}), r());
        k.scale = 0.5f + 0.5f * r();
        k.spinRange = 40;
        k.spinDamping = 0.98f;
        break;
    case 11:
        if (world == 1) {
            k.frame = pick(numbered("ground_particle_beach_", {1, 2, 3, 4}), r());
        } else if (world == 2) {
            k.frame = pick(numbered("ground_particle_snow_", {1, 2, 3, 4}), r());
        } else if (world != 0) {
            k.frame = pick(numbered("swamp_particle_swamp_", {1, 2, 3}), r());
        } else {
            k.frame = pick(numbered("ground_particle_swamp_", {1, 2, 4}), r());
        }
        k.scale = 0.5f + 0.5f * r();
        k.spinRange = 20;
        k.spinDamping = 0.95f;
        break;
    case 12:
        k.frame = pick(numbered(world == 0 ? "swamp_particle_swamp_" : "swamp_particle_beach_", {1, 2, 3}), r());
        k.scale = 0.5f + 0.5f * r();
        k.spinRange = 20;
        k.spinDamping = 0.95f;
        break;
    case 13:
        flame({"gun_flame_spark_1.png", "gun_flame_spark_2.png"}, 0.2f);
        break;
    case 14:
        flame({"gun_flame_spark_3.png", "gun_flame_spark_4.png"}, 0.3f);
        break;
    case 15:
        flame({"gun_flame_spark_tesla_1.png", "gun_flame_spark_tesla_2.png"}, 0.2f);
        break;
    case 16:
        flame({"gun_flame_spark_tesla_3.png", "gun_flame_spark_tesla_4.png"}, 0.3f);
        break;
    case 17:
        flame({"gun_flame_spark_harpoon_3_1.png", "gun_flame_spark_harpoon_3_2.png"}, 0.2f);
        k.colour = engine::Color3B(255, 180, 60);
        break;
    case 18:
        flame({"gun_flame_spark_harpoon_3_3.png", "gun_flame_spark_harpoon_3_4.png"}, 0.3f);
        k.colour = engine::Color3B(255, 210, 60);
        break;
    case 19:
        k.frame = "coin_sparkle_1.png";
        k.scale = 0.5f + 0.5f * r();
        k.behaviourClass = 3;
        // Blue stays between 0 and 25, which keeps the tint close to full yellow; kind 25 uses the
        // whole range up to white.
        k.colour = engine::Color3B(255, 255, static_cast<uint8_t>(25.5f * r0));
        break;
    case 20:
        k.frame = "coin_sparkle_2.png";
        k.scale = 0.5f + 0.6f * r();
        k.colour = engine::Color3B(255, 255, static_cast<uint8_t>(25.5f * r0));
        break;
    case 21:
        smoke("explosion_smoke_2.png", 0.2f, 0.8f, 0.2f, 0.2f, 0.008f);
        break;
    case 22:
        smoke("explosion_smoke_1.png", 0.5f, 0.5f, 0.3f, 0.15f, 0.01f);
        break;
    case 23:
        smoke("plutonium_explosion_smoke_2.png", 0.2f, 0.8f, 0.2f, 0.2f, 0.008f);
        break;
    case 24:
        smoke("plutonium_explosion_smoke_1.png", 0.5f, 0.5f, 0.3f, 0.15f, 0.01f);
        break;
    case 25:
        k.frame = "headshot_particle.png";
        k.scale = 0.5f + 0.5f * r();
        k.behaviourClass = 4;
        k.colour = engine::Color3B(255, 255, static_cast<uint8_t>(255.0f * r0));
        break;
    case 26:
    case 27:
        k.frame = pick(numbered(kind == 26 ? "snowflake_" : "snowflake_kiosk_", {1, 2, 4}), r0);
        k.scale = 0.8f + 0.3f * r();
        k.behaviourClass = 3;
        k.wind = true;
        // Kind 26 stays in its parent after finishing, so whoever owns it has to set the removal
        // flag; kind 27 detaches by itself.
        k.keep = kind == 26;
        k.hitsActors = kind == 26;
        break;
    case 28:
    case 29:
        k.frame = "air_bubble.png";
        k.scale = kind == 28 ? 0.3f + 0.4f * r() : 0.7f + 0.3f * r();
        k.behaviourClass = 3;
        k.bubble = true;
        k.ownDamping = true;
        break;
    case 30:
        k.frame = "water_drop.png";
        k.scale = 0.4f + 0.5f * r();
        k.behaviourClass = 3;
        k.sink = true;
        k.rotateToVelocity = true;
        k.ownDamping = true;
        break;
    case 31:
        k.frame = "plutonium_zombie_particle.png";
        k.scale = 0.7f + 0.3f * r();
        k.fadeIn = 0.1f;
        break;
    default:
        break;
    }
    return k;
}
} // namespace

// Either init step may fail, and the empty pointer returned then also releases the half-built
// particle.
std::shared_ptr<Box2dParticle> Box2dParticle::createWithWorld(b2World* world, ParticleTypes kind,
                                                              const engine::Vec2& position,
                                                              const engine::Vec2& velocity, const engine::Vec2& gravity,
                                                              float lifeTime, float damping, float bounce,
                                                              bool waterAware, float waterLine) {
    auto particle = gn_vantic_allocator<Box2dParticle>::alloc();
    if (!particle->init()) return {};
    if (!particle->initWithWorld(world, kind, position, velocity, gravity, lifeTime, damping, bounce, waterAware,
                                 waterLine)) {
        return {};
    }
    return particle;
}

bool Box2dParticle::init() {
    if (!GNBase<engine::Sprite>::init()) return false;
    if (!setFrame("empty.png")) return false;
    // A random starting phase keeps wind-blown particles from swaying in step.
    _windPhase = random01();
    return true;
}

bool Box2dParticle::initWithWorld(b2World* world, ParticleTypes kind, const engine::Vec2& position,
                                  const engine::Vec2& velocity, const engine::Vec2& gravity, float lifeTime,
                                  float damping, float bounce, bool waterAware, float waterLine) {
    const float r0 = random01();
    const KindSpec spec = specFor(kind, r0);
    // Comes before the frame update is scheduled, so a particle whose frame is missing never
    // starts running.
    if (!setFrame(spec.frame)) return false;
    setScale(spec.scale);
    setColour(spec.colour);
    scheduleFrameUpdate();

    _world = world;
    _noCollision = world == nullptr;
    _kind = kind;
    _class = spec.behaviourClass;
    _velocity = velocity;
    _gravity = gravity;
    _dampingX = spec.ownDamping ? 0.98f : damping;
    _dampingY = spec.ownDamping ? 1.0f : damping;
    _life = lifeTime;
    _bounce = bounce;
    _waterAware = waterAware;
    _waterLine = waterLine;
    _initialScale = spec.scale;
    _growth = spec.growth;
    _colourTime = spec.colourTime;
    _opacityValue = spec.fadeStart;
    _fadeValue = 1;
    // Both fade styles share this one field. For classes 0 to 2 the default speed of 30 becomes 30
    // / 255, about 0.12 of full opacity per step.
    _fadeStep = _class <= 2 ? spec.fadeSpeed / 255.0f : spec.fadeStep;
    // Remembers whether the water tint may be applied; a coloured particle would lose its own
    // colour to it.
    _white = spec.colour == engine::Color3B::WHITE;
    _hitsActors = spec.hitsActors;
    _keep = spec.keep;
    _bubble = spec.bubble;
    _sink = spec.sink;
    _rotateToVelocity = spec.rotateToVelocity;
    _spinDamping = spec.spinDamping;
    _spinRange = spec.spins ? spec.spinRange : 0;
    if (spec.wind) {
        _wind = true;
        _windRatio = random01();
        // Overrides the gravity argument with a gentle fall of 0.1 to 0.25. The same ratio also
        // sets the sway and gust strength, so faster-falling particles are blown about more.
        _gravity = engine::Vec2(0, -0.1f - 0.15f * _windRatio);
    }
    if (spec.fadeIn > 0) {
        _fadeIn = true;
        _fadeInDuration = spec.fadeIn;
        setOpacity(0);
    }
    // Kinds with a spin range of 0 start upright, because the range multiplies the angle as well.
    setRotation(random01() * 360.0f * _spinRange);
    _spin = (2.0f * random01() - 1.0f) * _spinRange;
    setPosition(position);
    return true;
}

void Box2dParticle::addWindWithRatio(float strength, bool toRight) {
    if (_gustActive) return;
    _gustStrength = strength;
    _gustTimer = 0;
    _gustRight = toRight;
    _gustActive = true;
}

// Needed for kept particles that have finished: their frame updates are stopped, so the same check
// at the top of update no longer runs.
void Box2dParticle::tryRemoveManually() {
    if (_keep && _removeNow) removeSelf();
}

void Box2dParticle::particleStopped() {
    _finished = true;
    stopFrameUpdate();
    if (!_keep) removeSelf();
}

void Box2dParticle::removeSelf() {
    // The parent may hold the last reference: keep this object until the frame ends.
    retain();
    removeFromParent();
    // Balances the retain with a delay, because callers still use the object: update reads
    // _finished after fadeParticle returns.
    autorelease();
}

// _finished also guards fadeParticle, so a later call cannot remove the particle a second time.
void Box2dParticle::finish() {
    stopFrameUpdate();
    _finished = true;
    if (!_keep) removeSelf();
}

// The velocity is not cleared; update's stopped branch simply returns before using it. Class 3
// gives up its remaining life and so starts fading in the same update, while the other classes lie
// still until their life runs out.
void Box2dParticle::stop() {
    _stopped = true;
    _spin = 0;
    if (_class == 3) _life = 0;
}

// One step per call, so it has to be called again every frame until _finished is set. Particles
// that belong to the water line, bubbles and drops, skip the fade and end at once.
void Box2dParticle::fadeParticle() {
    if (_finished) return;
    _fadeStarted = true;
    if (_bubble || _sink) {
        finish();
        return;
    }
    if (_class <= 2) {
        _opacityValue = std::max(_opacityValue - _fadeStep, 0.0f);
        if (_class == 2) setScale(scaleX() + _growth);
        if (_opacityValue > 0) {
            setOpacity(static_cast<uint8_t>(_opacityValue * 255.0f));
        } else {
            finish();
        }
    } else {
        _fadeValue = std::max(_fadeValue - _fadeStep, 0.0f);
        if (_fadeValue > 0) {
            // Class 4 shrinks evenly to half its size, class 3 flattens vertically to nothing. At
            // a fade value of 0.5, class 4 stands at 0.75 of its initial scale and class 3 at half
            // its height, both with opacity 127.
            if (_class == 4)
                setScale((0.5f + 0.5f * _fadeValue) * _initialScale);
            else
                setScaleY(_fadeValue * _initialScale);
            setOpacity(static_cast<uint8_t>(_fadeValue * 255.0f));
        } else {
            finish();
        }
    }
}

void Box2dParticle::update(float) {
    if (_keep) {
        if (_removeNow) {
            removeSelf();
            return;
        }
        if (_finished) return;
    }
    // The argument of update is ignored and time is taken from the frame ratio. Life, age, fade-in
    // and gravity scale with it; movement, damping, spin, wind and fade steps are fixed amounts
    // per call.
    const float r = FPSManager::sharedManager()->FPSRatio();
    const float dt = r * 0.016667f;

    if (_wind) {
        // The phase grows by 0.005 to 0.01 per call, so one full sway takes 200 to 400 calls.
        _windPhase += 0.005f + 0.005f * _windRatio;
        _velocity.x -= (0.1f + 0.1f * _windRatio) * std::cos(kPi * _windPhase);
    }
    if (_gustActive) {
        // A gust lasts about 100 calls, one full wave. Sideways it pushes, pulls back and pushes
        // again; vertically it lifts in the first half and presses down in the second, so the
        // pushes nearly cancel out.
        _gustTimer += 0.01f;
        const float side = _gustRight ? 1.0f : -1.0f;
        _velocity.x += (0.25f + _windRatio / 4) * _gustStrength * side * std::cos(2 * kPi * _gustTimer);
        _velocity.y += (0.35f + _windRatio / 4) * _gustStrength * std::sin(2 * kPi * _gustTimer);
        if (_gustTimer > 1) _gustActive = false;
    }

    // Tested before gravity is added, so a particle created at rest begins to fade on its first
    // update instead of falling, unless wind or a gust moves it.
    if (std::fabs(_velocity.x) < 0.02f && std::fabs(_velocity.y) < 0.02f) {
        fadeParticle();
        return;
    }
    if (_stopped) {
        _life -= dt;
        if (_life < 0) fadeParticle();
        return;
    }

    const engine::Vec2 next = position() + _velocity;
    if (!_noCollision) {
        RayCastCallbackForParticles ray(!_hitsActors);
        const b2Vec2 from = Box2dHelper::toMeters(position()), to = Box2dHelper::toMeters(next);
        // Cast over the few fixtures around the step: far from anything that stops it, none.
        if (_world && Box2dHelper::isValidRay(from, to)) {
            // The gathering filter uses the same test and actor setting as the callback, so
            // fixtures the ray would ignore are not collected.
            const bool ignoreActors = ray.ignoreActors;
            NearbyFixtureBounds near;
            near.gather(*_world, NearbyFixtureBounds::segmentBox(from, to), [ignoreActors](BodyKind kind) {
                return RayCastCallbackForParticles::takes(kind, ignoreActors);
            });
            near.rayCast(ray, from, to);
        }
        if (!ray.hit) {
            setPosition(next);
        } else {
            // Mirrors the direction about the surface normal. Moving down-right at -45 degrees
            // onto flat ground (normal 90) gives 180 + 45 - 180 = 45 degrees, up-right.
            const float n = std::atan2(ray.normal.y, ray.normal.x);
            const float s = _bounce * _velocity.length();
            const float theta = 2 * n - std::atan2(_velocity.y, _velocity.x) - kPi;
            const engine::Vec2 dir(std::cos(theta), std::sin(theta));
            _velocity = dir * s;
            // A bubble thrown downwards has hit something above it; the flag is acted on near the
            // end of this same update.
            if (_bubble && dir.y < -0.2f) _popped = true;
            const bool actorHit = ray.actorHit && _hitsActors;
            if (actorHit) {
                const b2Vec2 struck = ray.body->GetLinearVelocity();
                // Even with a bounce of 0, an actor hit gives the particle new speed, which is why
                // such a hit does not lead to stop() below.
                _velocity = _velocity + dir * 3.0f + engine::Vec2(struck.x, struck.y);
            }
            // Starts the next step a tenth of the new velocity away from the surface, so the next
            // ray does not begin right on it.
            setPosition(Box2dHelper::toPixels(ray.point) + _velocity * 0.1f);
            // With a bounce of 0.4, an impact at speed 5 leaves 2 and carries on, while one at
            // speed 1 leaves 0.4 and comes to rest.
            if (actorHit || (s >= 0.5f && _bounce != 0)) {
                _spin = (2.0f * random01() - 1.0f) * _spinRange;
            } else {
                stop();
            }
        }
    } else {
        setPosition(next);
        // Checked after the move and without snapping back, so the particle can rest up to one
        // step below the line. The line is 0 unless it has been set.
        if (_groundY >= next.y) stop();
    }

    if (_rotateToVelocity) {
        // The sign flips because engine rotation runs clockwise: falling straight down, -90
        // degrees, becomes a rotation of 90.
        setRotation(-std::atan2(_velocity.y, _velocity.x) * kDegrees);
    } else {
        setRotation(rotation() + _spin);
        _spin *= _spinDamping;
    }

    // Under water, gravity counts 0.7 and speed loses another 5 percent per call. At ratio 1
    // without other damping, -10 with gravity -0.2 becomes (-10 - 0.14) x 0.95 = -9.633.
    const bool slowed = _waterAware && !_bubble && belowWater();
    const float kg = slowed ? 0.7f : 1.0f;
    const float kd = slowed ? 0.95f : 1.0f;
    _life -= dt;
    _velocity.x = (_velocity.x + kg * r * _gravity.x) * kd * _dampingX;
    _velocity.y = (_velocity.y + kg * r * _gravity.y) * kd * _dampingY;
    _age += dt;

    if (_class == 1) {
        setScale(scaleX() + _growth);
    } else if (_class == 2) {
        // Runs from orange to white over the colour time, then holds. Halfway through, the colour
        // is (255, 177, 127).
        const float g = std::min(_age / _colourTime, 1.0f);
        setColour(engine::Color3B(255, static_cast<uint8_t>(100 + 155 * g), static_cast<uint8_t>(255 * g)));
    }
    // Set afresh every frame, so a particle that leaves the water turns white again.
    if (_waterAware && _white) setColour(belowWater() ? kWaterTint : engine::Color3B::WHITE);

    // Fading does not halt the motion: a particle still in flight keeps moving and takes one fade
    // step per update.
    if (_life < 0) {
        fadeParticle();
        if (_finished) return;
    }
    if (_bubble) {
        // Larger bubbles may rise faster: scale 0.5 allows 4 pixels per frame, scale 1 allows 5.
        _velocity.y = std::min(_velocity.y, 2 * scaleX() + 3);
        _velocity.x = std::max(-8.0f, std::min(_velocity.x, 8.0f));
        // Bubbles and drops compare with the water line whether or not the particle is
        // water-aware, so their creator must always pass a real one.
        if (position().y > _waterLine || _popped) {
            fadeParticle();
            return;
        }
    }
    if (_sink && position().y < _waterLine) {
        fadeParticle();
        return;
    }
    // Stands back once fading out has begun, as both would write the opacity.
    if (_fadeIn && !_fadeStarted) {
        _fadeInTime += dt;
        setOpacity(static_cast<uint8_t>(std::min(_fadeInTime / _fadeInDuration, 1.0f) * 255.0f));
        if (_fadeInTime >= _fadeInDuration) _fadeIn = false;
    }
}
