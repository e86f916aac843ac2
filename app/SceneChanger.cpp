/*
 * Records the requested scene, stops music that will not carry over and replaces the running scene
 * with LoaderScene, which builds the target later. musicIdForScene serves both sides, here to
 * decide on stopping and in the loader on starting, so they agree on when a track plays on. The
 * sound pause set here lasts until LoaderScene::changeScene, or ends at once when no loader can be
 * built.
 */
#include "app/SceneChanger.h"

#include "app/Allocators.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/LoaderScene.h"
#include "app/ResetRegistry.h"
#include "app/SceneInfo.h"
#include "app/SoundPlayer.h"
#include "engine/director/Director.h"
#include "levels/LevelInfo.h"
#include "levels/WorldThemes.h"
#include "platform/GNLOG.h"
#include "state/GameData.h"

std::shared_ptr<SceneChanger> SceneChanger::sharedChanger() {
    static std::shared_ptr<SceneChanger> changer;
    if (!changer) {
        changer = gn_managed_allocator<SceneChanger>::alloc();
        ResetRegistry::addHolder("SceneChanger", changer);
    }
    return changer;
}

void SceneChanger::changeScene(SceneIds id) {
    changeScene(id, false);
}

MusicIds SceneChanger::musicIdForScene(SceneIds id, const std::shared_ptr<LevelInfo>& level) {
    switch (id) {
    case SceneIdMainMenu:
    case SceneIdWorldMap:
        return MusicIdMap;
    case SceneIdKiosk:
        return MusicIdDrivethru;
    case SceneIdGame:
        // A hunt without a level record still gets music.
        if (!level) return MusicIdGameplay;
        // Tested before the theme: a boss level in the snow world gives MusicIdBoss.
        if (level->bossLevel == 1) return MusicIdBoss;
        switch (level->theme) {
        case WorldThemeBeach:
            return MusicIdBeach;
        case WorldThemeSnow:
            return MusicIdSnow;
        case WorldThemeCity:
            return MusicIdCity;
        case WorldThemeLagoon:
            return MusicIdLagoon;
        default:
            return MusicIdGameplay;
        }
    default:
        return MusicIdNone;
    }
}

void SceneChanger::changeScene(SceneIds id, bool instant) {
    SceneInfo::sharedInfo()->targetScene = id;
    std::shared_ptr<GameState> state = GameState::sharedState();
    // Cleared for every target, so the flag of an earlier boss hunt does not linger.
    state->isBossLevel = false;

    std::shared_ptr<LevelInfo> level;
    if (id == SceneIdGame) {
        level = LevelInfo::levelInfoForLevelNumber(static_cast<LevelNumbers>(state->currentLevelNumber));
        if (level->bossLevel == 1) state->isBossLevel = true;
    }
    const MusicIds music = musicIdForScene(id, level);
    std::shared_ptr<SoundPlayer> player = SoundPlayer::sharedPlayer();
    // The new music starts when the loader shows the target; the same music plays on.
    const MusicIds playing = player->currentMusicId();
    // The playing id was read before this stop, so the failure path below can bring the track
    // back.
    if (music != playing) player->stopBackgroundMusic();

    const float fade = GameData::sharedData()->isTutorialCompleted("jjdibdsf2") ? kFadeTime : kFirstTutorialFadeTime;
    std::shared_ptr<GameSettings> settings = GameSettings::sharedSettings();
    settings->updateSoundsPausedForTransition(true);

    // Built before the director is touched, so a failure leaves the running scene in place.
    LoaderScene* loader = LoaderScene::createScene();
    if (!loader) {
        // Stay where we are, with sounds allowed again and the scene's own music back.
        GNLOG::LOG("SceneChanger: the loader scene could not be built; staying on the current scene");
        settings->updateSoundsPausedForTransition(false);
        // Restarts the track only if the stop above took effect; one that was left playing is not
        // started over.
        if (player->currentMusicId() != playing) player->playBackgroundMusic(playing);
        return;
    }
    engine::Director& director = engine::Director::shared();
    if (instant)
        director.replaceRunningScene(loader);
    else
        director.replaceRunningScene(loader, engine::FadeThrough{fade, engine::Color3B::BLACK});
}
