/*
 * Builds one side of a comparison between the device's save and the cloud's, and colours its level
 * and time by how the two compare. initWithInfoLocalDictionary lays the rows out from the top down
 * with empty or "-" values, which stay until updateInfo runs, directly or through
 * updateCloudDictionary. Each panel holds both images because its colours depend on the other
 * side's figures too. updateInfo writes to text nodes that only initWithInfoLocalDictionary makes,
 * so it must not be called on a panel from plain create.
 */
#include "frontend/SaveProgressInfo.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "state/CloudUtil.h"
#include "state/SaveFieldKeys.h"
#include "ui/ScalableBgSprite.h"

#include <algorithm>
#include <cstdint>

namespace {

using HAlign = engine::TextHAlign;
using VAlign = engine::TextVAlign;

std::string localized(const char* key) { return TextManager::sharedManager()->localizedStringForKey(key); }

// The meta-data group's entry of the given kind, or a null value.
const engine::Value& metaEntry(const engine::ValueMap& image, const char* key, engine::Value::Kind kind) {
    // The result refers into image or to the shared Null value, so it must not be kept once the
    // map changes.
    if (image.empty()) return engine::Value::Null;
    auto meta = image.find(kCloudMetaKey);
    if (meta == image.end() || meta->second.kind() != engine::Value::Kind::Map) return engine::Value::Null;
    auto entry = meta->second.map().find(key);
    // A value of another kind counts as missing: a time stamp stored as a string gives Null, and
    // in the end an empty date.
    if (entry == meta->second.map().end() || entry->second.kind() != kind) return engine::Value::Null;
    return entry->second;
}

} // namespace

std::shared_ptr<SaveProgressInfo> SaveProgressInfo::createWithInfoLocalDictionary(const engine::ValueMap& local,
                                                                                  const engine::ValueMap& cloud,
                                                                                  bool isLocal) {
    auto panel = gn_vantic_allocator<SaveProgressInfo>::alloc();
    if (!panel->initWithInfoLocalDictionary(local, cloud, isLocal)) return nullptr;
    return panel;
}

std::shared_ptr<SaveProgressInfo> SaveProgressInfo::create() {
    auto panel = gn_vantic_allocator<SaveProgressInfo>::alloc();
    if (!panel->init()) return nullptr;
    return panel;
}

bool SaveProgressInfo::init() {
    Node::init();
    return true;
}

bool SaveProgressInfo::initWithInfoLocalDictionary(const engine::ValueMap& local, const engine::ValueMap& cloud,
                                                   bool isLocal) {
    init();
    _isLocal = isLocal;
    _localDictionary = local;
    _cloudDictionary = cloud;

    // The 100 by 100 size is provisional; the real one is set at the end, when the height of the
    // rows is known.
    _background = ScalableBgSprite::createWithEmptySpriteName("empty_general_hud.png", "generic_button_bg", 100, 100,
                                                              24, "", 0);
    if (_background) {
        addChild(_background);
        _background->tintToColor(engine::Color3B::BLACK);
        _background->updateOpacity(0.4f);
    }
    _normalColor = engine::Color3B(210, 210, 210);
    _highlightColor = engine::Color3B(130, 250, 80);

    auto place = [this](const std::shared_ptr<TextContainer>& text, float x, float y) {
        addChild(text);
        text->setPosition(x, y);
        return text;
    };
    // Gives the y for the next row. y falls going down and the texts are top aligned, so a text at
    // y 0 with height 30 and a gap of 26 puts the next one at -56.
    auto below = [](const std::shared_ptr<TextContainer>& above, float gap) {
        return above->position().y - above->contentHeight() - gap;
    };

    auto heading = place(TextContainer::create("", TextStyles(12), 15.0f / 29, false, 360, HAlign::Center,
                                               VAlign::Top),
                         0, 0);
    // The real heading is set before the next row is placed, because below measures its height and
    // a heading wrapped at 360 pushes everything under it down.
    heading->updateText(localized(_isLocal ? "TEXT_GOOGLE_PLAY_LOCATION_ON_THIS_DEVICE"
                                           : "TEXT_GOOGLE_PLAY_LOCATION_ON_CLOUD"));
    // The "-" gives the row a height to measure. updateInfo later changes the texts but does not
    // move any row.
    _deviceNameText = place(TextContainer::create("-", TextStyles(13), 10.0f / 29, false, 360, HAlign::Center,
                                                  VAlign::Top),
                            0, below(heading, 26));
    _deviceNameText->updateColor(_normalColor);
    _dateText = place(TextContainer::create("-", TextStyles(13), 10.0f / 29, false, 360, HAlign::Center, VAlign::Top),
                      0, below(_deviceNameText, 8));
    _dateText->updateColor(_normalColor);
    auto progressCaption =
        place(TextContainer::create(localized("TEXT_GOOGLE_PLAY_SAVE_DESCRIPTION_GAME_PROGRESS"), TextStyles(12),
                                    10.0f / 29, true, 360, HAlign::Center, VAlign::Top),
              0, below(_dateText, 26));
    auto levelCaption =
        place(TextContainer::create(localized("TEXT_GOOGLE_PLAY_SAVE_DESCRIPTION_PLAYER_LEVEL"), TextStyles(13),
                                    10.0f / 29, false, 200, HAlign::Left, VAlign::Top),
              -180, below(progressCaption, 26));
    levelCaption->updateColor(_normalColor);
    // The value shares its caption's y. The caption starts at -180 and is at most 200 wide, so it
    // ends by 20 and leaves a gap before 40. The next row hangs from the caption, as this text is
    // still empty.
    _playerLevelText = place(TextContainer::create("", TextStyles(13), 10.0f / 29, false, 360, HAlign::Left,
                                                   VAlign::Top),
                             40, levelCaption->position().y);
    _timePlayedLabel =
        place(TextContainer::create(localized("TEXT_GOOGLE_PLAY_SAVE_DESCRIPTION_TIME_PLAYED"), TextStyles(13),
                                    10.0f / 29, false, 200, HAlign::Left, VAlign::Top),
              -180, below(levelCaption, 8));
    _timePlayedLabel->updateColor(_normalColor);
    _timePlayedText = place(TextContainer::create("", TextStyles(13), 10.0f / 29, false, 360, HAlign::Left,
                                                  VAlign::Top),
                            40, _timePlayedLabel->position().y);

    // The last row's y is negative, so subtracting it adds the distance from the top: y -200 and
    // height 20 give 220.
    _contentHeight = _timePlayedLabel->contentHeight() - _timePlayedLabel->position().y;
    if (_background) {
        // The extra 80 leaves 40 above and below. For a height of 220 the background is 300 high
        // and centred at -110, reaching from 40 to -260.
        _background->updateDimensionsWithWidth(400, _contentHeight + 80);
        _background->setPosition(0, -0.5f * _contentHeight);
    }
    return true;
}

void SaveProgressInfo::updateCloudDictionary(const engine::ValueMap& cloud) {
    // The panel's own map may be passed back in just to refresh the texts; the copy is then
    // skipped.
    if (&cloud != &_cloudDictionary) _cloudDictionary = cloud;
    updateInfo();
}

std::string SaveProgressInfo::deviceNameFromDictionary() const {
    return metaEntry(ownDictionary(), kCloudDeviceNameKey, engine::Value::Kind::String).toString();
}

std::string SaveProgressInfo::dateStringFromDictionary() const {
    const engine::Value& stamp = metaEntry(ownDictionary(), kCloudTimeStampKey, engine::Value::Kind::Double);
    // Without a stamp the date stays empty, where formatting a zero would show a false one.
    return stamp.isNull() ? std::string() : formatDateToLocale(stamp.toDouble());
}

std::string SaveProgressInfo::formatDateToLocale(double timeStamp) { return TimerController::formatDate(timeStamp); }

int SaveProgressInfo::localTimePlayed() const {
    // In minutes, which updateInfo turns into seconds. An empty image counts as 1 here and in the
    // three getters below, so two empty images tie and each panel highlights its own values.
    return _localDictionary.empty() ? 1 : CloudUtil::timePlayedFromDictionary(_localDictionary);
}
int SaveProgressInfo::cloudTimePlayed() const {
    return _cloudDictionary.empty() ? 1 : CloudUtil::timePlayedFromDictionary(_cloudDictionary);
}
int SaveProgressInfo::localPlayerLevel() const {
    return _localDictionary.empty() ? 1 : CloudUtil::playerLevelFromDictionary(_localDictionary);
}
int SaveProgressInfo::cloudPlayerLevel() const {
    return _cloudDictionary.empty() ? 1 : CloudUtil::playerLevelFromDictionary(_cloudDictionary);
}

void SaveProgressInfo::updateInfo() {
    const int localMinutes = localTimePlayed(), cloudMinutes = cloudTimePlayed();
    const int localLevel = localPlayerLevel(), cloudLevel = cloudPlayerLevel();
    _deviceNameText->updateText("");
    _dateText->updateText("");
    // The device side shows the current time, not the stamp in its image; only the cloud side
    // reads the stored one.
    _dateText->updateText(_isLocal ? TimerController::formatDate(TimerController::currentTimeStamp())
                                   : dateStringFromDictionary());
    _deviceNameText->updateText(deviceNameFromDictionary());
    // compare sets the flags only while both are false, so results left from an earlier update
    // would block the new decision.
    _isLocalSaveAheadCloud = _isCloudSaveAheadLocal = false;

    // Green on the side whose value is greater or equal; the level decides first, the time breaks a level tie.
    auto compare = [this](long long local, long long cloud) {
        const bool own = _isLocal ? local >= cloud : cloud >= local;
        // The first unequal pair fixes the flags, so the level must be compared before the time.
        // With levels 12 and 10 and minutes 90 and 120, the local save is ahead, yet the time is
        // highlighted on the cloud panel. With equal levels both panels highlight the level, and
        // the time sets the flags.
        if (!_isLocalSaveAheadCloud && !_isCloudSaveAheadLocal) {
            _isLocalSaveAheadCloud = local > cloud;
            _isCloudSaveAheadLocal = cloud > local;
        }
        return own ? _highlightColor : _normalColor;
    };
    _playerLevelText->updateColor(compare(localLevel, cloudLevel));
    _playerLevelText->updateText(GNUtils::sprintf("%d", _isLocal ? localLevel : cloudLevel));
    // 60LL makes the product 64 bits wide: 2147483647 minutes are 128849018820 seconds, far beyond
    // an int. The comparison uses these full values; only the displayed time is capped, from
    // 35791395 minutes on.
    const long long localSeconds = localMinutes * 60LL, cloudSeconds = cloudMinutes * 60LL;
    _timePlayedText->updateColor(compare(localSeconds, cloudSeconds));
    // An image may hold up to the largest int of minutes; their seconds are shown as at most the largest int.
    const long long ownSeconds = std::min<long long>(_isLocal ? localSeconds : cloudSeconds, INT32_MAX);
    _timePlayedText->updateText(TimerController::formatTime(static_cast<int>(ownSeconds)));
}
