#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

class ScalableBgSprite;
class TextContainer;

// One side of a save comparison: where the save is, the device that wrote it, its date, the player level and the
// time played, with the level and the time green on the side that is ahead (on both when equal). Both panels hold
// both images, so each reaches the same verdict. The origin is the top centre; the content runs downwards.
class SaveProgressInfo : public GNBase<engine::Node> {
public:
    static std::shared_ptr<SaveProgressInfo> createWithInfoLocalDictionary(const engine::ValueMap& local,
                                                                           const engine::ValueMap& cloud,
                                                                           bool isLocal);
    static std::shared_ptr<SaveProgressInfo> create();
    bool init() override;
    bool initWithInfoLocalDictionary(const engine::ValueMap& local, const engine::ValueMap& cloud, bool isLocal);

    float contentHeight() const { return _contentHeight; }
    void updateCloudDictionary(const engine::ValueMap& cloud);
    void updateInfo();
    bool isLocalSaveAheadCloud() const { return _isLocalSaveAheadCloud; }
    bool isCloudSaveAheadLocal() const { return _isCloudSaveAheadLocal; }

    std::string deviceNameFromDictionary() const;
    std::string dateStringFromDictionary() const;
    static std::string formatDateToLocale(double timeStamp);
    int localTimePlayed() const;
    int cloudTimePlayed() const;
    int localPlayerLevel() const;
    int cloudPlayerLevel() const;

    // --- for owners and tests ---
    TextContainer* deviceNameText() const { return _deviceNameText.get(); }
    TextContainer* dateText() const { return _dateText.get(); }
    TextContainer* playerLevelText() const { return _playerLevelText.get(); }
    TextContainer* timePlayedText() const { return _timePlayedText.get(); }
    const engine::Color3B& normalColor() const { return _normalColor; }
    const engine::Color3B& highlightColor() const { return _highlightColor; }

protected:
    SaveProgressInfo() = default;

private:
    const engine::ValueMap& ownDictionary() const { return _isLocal ? _localDictionary : _cloudDictionary; }

    std::shared_ptr<ScalableBgSprite> _background;
    std::shared_ptr<TextContainer> _deviceNameText, _dateText;
    std::shared_ptr<TextContainer> _timePlayedLabel;
    std::shared_ptr<TextContainer> _playerLevelText, _timePlayedText;
    float _contentHeight = 0;
    bool _isLocal = false;
    engine::ValueMap _localDictionary, _cloudDictionary;
    engine::Color3B _normalColor{0, 0, 0}, _highlightColor{0, 0, 0};
    bool _isLocalSaveAheadCloud = false, _isCloudSaveAheadLocal = false;
};
