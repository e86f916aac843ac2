/*
 * Checks the wrappers for device facts, web pages and sound against a fake platform. The device
 * tests change a setting or a list of addresses and then look at the values returned or the Java
 * calls recorded. The sound tests need no Java side: they play through the engine's audio and look
 * up each sound by its id to see what the wrapper did to it.
 */
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "platform/PropertyListText.h"
#include "platform/HardwareDetectionWrapper.h"
#include "platform/SocialMediaWrapper.h"
#include "platform/SoundSource.h"
#include "platform/SoundWrapper.h"
#include "platform/TimeWrapper.h"
#include "tests/support/BridgeTest.h"

using testing_support::Jvm;

namespace {

class DeviceWrappers : public testing_support::BridgeTest {};

TEST_F(DeviceWrappers, EmptyDeviceFactsFallBackToTheirDefaults) {
    // Empty text stands for a fact the platform could not give. The names and the model share one
    // default, while the id and the system version each have their own.
    for (const char* setting : {"deviceName", "deviceId", "deviceModel", "deviceManufacturer", "osVersion"})
        Jvm::setSetting(setting, "");
    EXPECT_EQ(gn::HardwareDetectionWrapper::getCurrentDevice(), "Android device");
    EXPECT_EQ(gn::HardwareDetectionWrapper::getCurrentDeviceId(), "unknownDevice");
    EXPECT_EQ(gn::HardwareDetectionWrapper::getCurrentDeviceModel(), "Android device");
    EXPECT_EQ(gn::HardwareDetectionWrapper::getCurrentDeviceManufacturer(), "Android device");
    EXPECT_EQ(gn::HardwareDetectionWrapper::getCurrentDeviceOsVersion(), "0");

    // The same getters gave defaults a moment ago, so these checks also show that a fact is asked
    // for anew and not remembered from the first call.
    Jvm::setSetting("deviceId", "abc-123");
    Jvm::setSetting("osVersion", "14");
    EXPECT_EQ(gn::HardwareDetectionWrapper::getCurrentDeviceId(), "abc-123");
    EXPECT_EQ(gn::HardwareDetectionWrapper::getCurrentDeviceOsVersion(), "14");

    EXPECT_TRUE(gn::HardwareDetectionWrapper::isPhoneInterface());
    EXPECT_FALSE(gn::HardwareDetectionWrapper::isTabletInterface());
    EXPECT_EQ(gn::HardwareDetectionWrapper::getScreenBounds().size.width, 960);
    EXPECT_EQ(gn::HardwareDetectionWrapper::getScreenBounds().size.height, 480);
    EXPECT_GE(gn::TimeWrapper::getElapsedRealTime(), 0);
}

TEST_F(DeviceWrappers, SocialPagesOpenTheAddressesOfTheServicesListAndShareTheSecondUrl) {
    // The list the platform loads at launch with the other service addresses (the host's --services file).
    const std::string services = folder() + "/services.plist";
    // The list has entries for two pages and none for Twitter, so the call for that page has to
    // end in the log line checked last.
    ASSERT_TRUE(engine::Files::shared().writeText(
        services, gn::propertyListText({{"facebookpage", engine::Value("https://social.example/fb")},
                                        {"privacypolicy", engine::Value("https://example.org/privacy")}})));
    ASSERT_TRUE(engine::Http::shared().loadBaseAddressesFromFile(services));
    gn::SocialMediaWrapper::openGrimnetFacebookPage();
    gn::SocialMediaWrapper::openGrimnetTwitterPage();
    gn::SocialMediaWrapper::openPrivacyPolicy();
    gn::SocialMediaWrapper::shareWithUrls("https://first.example", "https://second.example");
    std::string calls = Jvm::takeCalls();
    EXPECT_NE(calls.find("openUrl(https://social.example/fb)"), std::string::npos) << calls;
    EXPECT_NE(calls.find("openUrl(https://example.org/privacy)"), std::string::npos) << calls;
    EXPECT_NE(calls.find("fbShareUrl(https://second.example)"), std::string::npos) << calls;
    // Only the second of the two shared addresses may be passed on, so the first must appear in no
    // call at all.
    EXPECT_EQ(calls.find("first.example"), std::string::npos);
    EXPECT_TRUE(log.contains("SocialMediaWrapper: no address set for the Twitter page"));
}

TEST(SoundSource, ControlsItsSoundAndKeepsThePausedFlag) {
    engine::Audio::reset();
    int id = engine::Audio::play("a.ogg", true, 0.5f);
    gn::SoundSource source(id, false);
    source.setGain(0.25f);
    source.setPaused(true);
    EXPECT_TRUE(source.isPaused());
    // The flag is checked twice, in the source and in the engine's sound, because the two are kept
    // apart and must agree.
    EXPECT_TRUE(engine::Audio::sound(id)->paused);
    EXPECT_FLOAT_EQ(engine::Audio::sound(id)->volume, 0.25f);
    EXPECT_EQ(source.getGain(), 0.0f);
    source.setPaused(false);
    source.stop();
    // The pause was lifted before the stop, and stopping must not set it again: the engine keeps
    // paused and stopped as separate flags.
    EXPECT_FALSE(engine::Audio::sound(id)->paused);
    EXPECT_TRUE(engine::Audio::sound(id)->stopped);
}

} // namespace

namespace {

TEST(SoundWrapper, PlaysTheOggOfTheFirstAifcAndControlsEverySound) {
    // Starts the engine's sounds afresh; the ids 1 to 3 used at the end of this test rely on it.
    engine::Audio::reset();
    gn::SoundWrapper::initWrapper();
    auto instance = gn::SoundWrapper::_wrapperInstance;
    // A second call must keep the existing instance, so that code which holds the pointer is not
    // left with an old one.
    gn::SoundWrapper::initWrapper();
    EXPECT_EQ(gn::SoundWrapper::_wrapperInstance, instance);
    ASSERT_NE(instance, nullptr);

    struct Case {
        const char* name;
        const char* played;
    };
    // The first ".aifc" found from the left is replaced, wherever it stands. In "a.aifc/b.aifc"
    // that is the one in the folder name, so the file name keeps its ending; a name without it is
    // played as given.
    for (const Case& c : {Case{"jingle-1.aifc", "jingle-1.ogg"}, Case{"a.aifc/b.aifc", "a.ogg/b.aifc"},
                          Case{"plain.wav", "plain.wav"}}) {
        auto source = gn::SoundWrapper::playEffect(c.name, 0.5f, 1.0f, 0.0f, true);
        ASSERT_NE(source, nullptr);
        EXPECT_FALSE(source->isPaused());
        const engine::Audio::Sound* sound = engine::Audio::sound(source->audioId());
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->file, c.played);
        EXPECT_TRUE(sound->loop);
        EXPECT_FLOAT_EQ(sound->volume, 0.5f);
    }
    gn::SoundWrapper::setAllEffectsPaused(true);
    // Ids 1, 2 and 3 are the sounds played by the loop, in order. Each control is checked on a
    // different one, so a control that reached only the latest sound would fail.
    EXPECT_TRUE(engine::Audio::sound(1)->paused);
    gn::SoundWrapper::setAllEffectsPaused(false);
    gn::SoundWrapper::stopAllSounds();
    EXPECT_FALSE(engine::Audio::sound(2)->paused);
    EXPECT_TRUE(engine::Audio::sound(3)->stopped);
}

} // namespace
