/*
 * Declares the Java VM, the game thread's JNI environment, the target activity and the ids of the
 * Java methods that native code calls. Wrappers such as gn::FacebookWrapper hand an id and its
 * arguments to the JNI call helpers. These are declarations only, so a name that is used needs
 * exactly one definition in a source file.
 */
#pragma once

#include <jni.h>

// Process-wide state of the Java bridge. Only the game thread (the one that ran JNI::init) uses `jni`.
namespace Env {

// The VM pointer is valid on every thread, whereas a JNIEnv belongs to the one thread it was
// obtained on and must not be passed to another.
extern JavaVM* jvm;
extern JNIEnv* jni;      // null until JNI::init ran: the bridge counts as initialised exactly when set
extern jobject activity; // global reference to the activity every call targets

// A method id is not a reference: it needs no release and stays valid as long as its class is
// loaded. JNI does not check arguments against the id, so a changed Java signature requires the
// same change at the native call.
extern jmethodID mid_connectStore;
extern jmethodID mid_queryInventory;
extern jmethodID mid_purchase;
extern jmethodID mid_consume;
extern jmethodID mid_unlockAchievement;
extern jmethodID mid_incrementAchievement;
extern jmethodID mid_setAchievementSteps;
extern jmethodID mid_getLocalizedString;
extern jmethodID mid_getDefaultLocale;
extern jmethodID mid_setDefaultLocale;
extern jmethodID mid_getSHA256;
extern jmethodID mid_openUrl;
extern jmethodID mid_showAchievements;
extern jmethodID mid_showLeaderboard;
extern jmethodID mid_getPlayerScoreOnLeaderboard;
extern jmethodID mid_submitScore;
extern jmethodID mid_showDialog;
extern jmethodID mid_ironSourceInit;
extern jmethodID mid_ironSourceisInitialised;
extern jmethodID mid_hasVideosAvailable;
extern jmethodID mid_loadIronSourceBanner;
extern jmethodID mid_showIronSourceInterstitial;
extern jmethodID mid_destroyBanner;
extern jmethodID mid_showBanner;
extern jmethodID mid_hideBanner;
extern jmethodID mid_ironSourcePlayAd;
extern jmethodID mid_ironSourceSetCallbacks;
extern jmethodID mid_scheduleNotification;
extern jmethodID mid_cancelAllNotifications;
extern jmethodID mid_registerForRemoteNotifications;
extern jmethodID mid_getVersionName;
extern jmethodID mid_discardSplashDialog;
extern jmethodID mid_quitApplication;
extern jmethodID mid_isSignedIn;
extern jmethodID mid_getPlayerId;
extern jmethodID mid_isAutoLoginEnabled;
extern jmethodID mid_signIn;
extern jmethodID mid_setSignInCallback;
extern jmethodID mid_resetSignInCallback;
extern jmethodID mid_signOut;
extern jmethodID mid_isAmazonBuild;
extern jmethodID mid_initTapjoy;
extern jmethodID mid_callShowTJOW;
extern jmethodID mid_callUpdateTapJoyCurrency;
extern jmethodID mid_callTapjoyCallback;
extern jmethodID mid_isInitialised;
extern jmethodID mid_isOfferwallReady;
extern jmethodID mid_trackAdjustEvent;
extern jmethodID mid_trackAdjustRevenue;
extern jmethodID mid_getDeviceName;
extern jmethodID mid_getDeviceModelName;
extern jmethodID mid_getDeviceManufacturerName;
extern jmethodID mid_getDeviceOsVersionName;
extern jmethodID mid_getDeviceId;
extern jmethodID mid_isReachable;
extern jmethodID mid_loadSnapshot;
extern jmethodID mid_saveSnapshot;
extern jmethodID mid_deleteSnapshot;
extern jmethodID mid_hasWritePermission;
extern jmethodID mid_showRateDialog;
extern jmethodID mid_facebookInit;
extern jmethodID mid_fbLogin;
extern jmethodID mid_fbLogout;
extern jmethodID mid_fbRequestPostPermission;
extern jmethodID mid_fbLoginOnGoing;
// Takes four listener handles in the order login, best score, scores, share.
extern jmethodID mid_fbSetCallbacks;
extern jmethodID mid_fbHasUserGranted;
extern jmethodID mid_fbSetProfilePictureSize;
// Called with a Java long, the score, followed by a boolean.
extern jmethodID mid_fbPostScore;
extern jmethodID mid_requestScores;
extern jmethodID mid_shareUrl;
extern jmethodID mid_preloadDictionary;
extern jmethodID mid_deleteDictionary;
extern jmethodID mid_saveDictionary;
extern jmethodID mid_getElapsedRealTime;
extern jmethodID mid_checkSetWasBooted;

} // namespace Env
