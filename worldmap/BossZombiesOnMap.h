#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

class TextContainer;

// A world's boss icon on the map's droid layer: locked until the boss's level, then collecting perfect hunts (the
// ribbon reads Q/5), then ready, and caught once the boss waits in the kiosk storage.
class BossZombiesOnMap : public GNBase<engine::Sprite>, public std::enable_shared_from_this<BossZombiesOnMap> {
public:
    enum class Look { Locked, Collecting, Ready, Caught };
    static constexpr int kHuntsForBoss = 5;

    // 126 swamp .. 130 lagoon; the swamp's for any other value.
    static int bossIdForTheme(int theme);
    // The kiosk storage holds an entry of the world's boss.
    static bool bossCaughtForTheme(int theme);

    static std::shared_ptr<BossZombiesOnMap> createWithPosition(const engine::Vec2& position, int theme);
    // Builds the look anew from the game state; safe to call again.
    bool initWithPosition(const engine::Vec2& position, int theme);
    void refreshContent() { initWithPosition(_mapPosition, _theme); }
    bool canBeClicked() const { return !_isHidden; }
    void hideItem();
    // Keeps lower icons in front, every fifth frame.
    void update(float dt) override;

    int theme() const { return _theme; }
    Look look() const { return _look; }
    const std::shared_ptr<engine::Sprite>& iconNode() const { return _iconNode; }
    const std::shared_ptr<engine::Sprite>& effectNode() const { return _effectNode; }
    const std::shared_ptr<TextContainer>& labelNode() const { return _labelNode; }
    std::string typeName() const override { return "BossZombiesOnMap"; }

protected:
    BossZombiesOnMap() = default;

private:
    bool _isHidden = false;
    std::shared_ptr<engine::Sprite> _iconNode;
    std::shared_ptr<TextContainer> _labelNode;
    std::shared_ptr<engine::Sprite> _effectNode;
    int _theme = 6;
    engine::Vec2 _mapPosition;
    Look _look = Look::Locked;
};

// Keeps a map icon's draw order by its height on every fifth frame: lower icons in front.
void sortMapIconByHeight(engine::Node& icon);
