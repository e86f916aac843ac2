#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

class BuyButton;
class ButtonGraphics;
class GameDataForDroids;
class GNButtonData;
class TextContainer;

// One world's search bar and the only writer of the world's search clock (its time stamp and searched seconds in
// the general record). Whenever the searched seconds reach the interval, the world's current search droid (the
// lowest id not yet found) is marked found and "DROID_FOUND_ZOMBIES" goes out with its id; the rest is banked for
// the next droid. Shows the find-now price and the video button, or the no-droids view.
class WorldMapSearchProgress : public GNBase<engine::Sprite> {
public:
    enum ViewState { ViewNone = 0, ViewNoDroids = 1, ViewSearch = 2 };

    // Empty when the node cannot be made.
    static std::shared_ptr<WorldMapSearchProgress> createWithTheme(int theme, bool videoSuppressed);
    ~WorldMapSearchProgress() override;

    void update(float dt) override;

    // The buttons the map made for this bar; they go into its views.
    void addFindNowButton(const std::shared_ptr<BuyButton>& findNow, const std::shared_ptr<ButtonGraphics>& video,
                          const std::shared_ptr<ButtonGraphics>& getMoreDroids,
                          const std::shared_ptr<GNButtonData>& findNowData,
                          const std::shared_ptr<GNButtonData>& videoData,
                          const std::shared_ptr<GNButtonData>& getMoreDroidsData);
    // Advances the clock, marks found droids and refreshes the views; runs on every fifth frame.
    void updateStatus();
    void updateCurrentDroidId();
    std::shared_ptr<GameDataForDroids> dataForCurrentSearchDroid() const;
    std::shared_ptr<GameDataForDroids> droidDataForCatchButton() const;
    // Plutonium to end a search with this many seconds left.
    int priceWithTimeLeft(int seconds) const;

    void findZombiesNow();
    void findZombiesNowWithDelay();
    void findZombiesNowDelayEnded();
    // Shortens the current search by the video reward.
    void updateDroneStatus();

    void updateFindNowTitleWithDroidCount(int droids, int found);
    void updateNoDroidsMessage();
    void alignGraphics();
    void showFindNowView();
    void showNoDroidsView();
    void droidBought();
    void droidPositionsUpdated();
    void showAndEnable();
    void hideAndDisable();

    int theme() const { return _theme; }
    int viewState() const { return _viewState; }
    int timeLeft() const { return _timeLeft; }
    bool allDroidsFound() const { return _allDroidsFound; }
    bool videoUnavailable() const { return _videoUnavailable; }
    engine::Node* searchView() const { return _searchView.get(); }
    engine::Node* noDroidsView() const { return _noDroidsView.get(); }
    engine::Node* findNowTitle() const { return _findNowTitle.get(); }
    engine::Node* noDronesTextHolder() const { return _noDronesTextHolder.get(); }
    engine::Node* errorIcon() const { return _errorIcon.get(); }
    const std::shared_ptr<TextContainer>& statusText() const { return _statusText; }
    const std::shared_ptr<BuyButton>& findNowButton() const { return _findNowButton; }
    const std::shared_ptr<ButtonGraphics>& videoButton() const { return _videoButton; }
    const std::shared_ptr<ButtonGraphics>& getMoreDroidsButton() const { return _getMoreDroidsButton; }
    std::string typeName() const override { return "WorldMapSearchProgress"; }

protected:
    WorldMapSearchProgress() = default;

private:
    bool initWithTheme(int theme, bool videoSuppressed);
    float interval() const;
    void hideVideoButton();

    std::shared_ptr<engine::Sprite> _searchView, _noDroidsView;
    std::shared_ptr<engine::Node> _findNowTitle;
    std::shared_ptr<engine::Sprite> _noDronesTextHolder, _errorIcon;
    int _viewState = ViewNone;
    std::shared_ptr<BuyButton> _findNowButton;
    std::shared_ptr<ButtonGraphics> _videoButton, _getMoreDroidsButton;
    std::shared_ptr<TextContainer> _statusText;
    std::shared_ptr<GNButtonData> _findNowData, _videoData, _getMoreDroidsData;
    int _theme = 6;
    bool _currentDroidUpdatePending = false;
    bool _delayedFindPending = false;
    int _timeLeft = 0;
    float _buttonGap = 24;
    int _shownFoundCount = 0, _shownDroidCount = 0;
    bool _videoSuppressed = false;
    bool _videoUnavailable = false;
    bool _allDroidsFound = false;
};
