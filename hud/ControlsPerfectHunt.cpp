// The controls' share of a perfect hunt.

#include "hud/Controls.h"

#include "app/GameState.h"
#include "levels/LevelInfo.h"
#include "services/GameCenterHelper.h"
#include "state/GameData.h"
#include "ui/GameplayProgressBar.h"

namespace {
const char* const kFirstPerfectHuntTutorial = "drgfkehn51";
}

void Controls::showPerfectHuntChallengeAnimation() {
    if (_zombieProgressBar) _zombieProgressBar->tweenChallengeIndicatorToHud();
}

void Controls::showPerfectHuntAnimation() {
    // Set before the controls are hidden: while it stands, closeRankInfoPanel and
    // closeChallengeInfoPanel return at once, so hideAndDisableControls leaves both panels as they
    // are.
    _perfectHuntAnimating = true;
    hideAndDisableControls(false, false);
}

bool Controls::willShowFirstPerfectHuntTutorial() const {
    const auto level = LevelInfo::levelInfoForLevelNumber(LevelNumbers(GameState::sharedState()->currentLevelNumber));
    // Only a level that is found and has bossLevel 1 is ruled out; an unknown level goes on to the
    // player's own conditions.
    if (level && level->bossLevel == 1) return false;
    auto data = GameData::sharedData();
    return data->playerLevel() >= data->levelWhenLeaderboardsUnlocks() &&
           GameCenterHelper::sharedHelper()->currentScore() == 0 &&
           !data->isTutorialCompleted(kFirstPerfectHuntTutorial);
}
