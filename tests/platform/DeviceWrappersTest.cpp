#include "engine/audio/Audio.h"
#include "platform/HardwareDetectionWrapper.h"
#include "platform/SocialMediaWrapper.h"
#include "platform/SoundSource.h"
#include "platform/TimeWrapper.h"
#include "tests/support/BridgeTest.h"

using testing_support::Jvm;

namespace {

class DeviceWrappers : public testing_support::BridgeTest {};

TEST_F(DeviceWrappers, EmptyDeviceFactsFallBackToTheirDefaults) {
    for (const char* setting : {"deviceName", "deviceId", "deviceModel", "deviceManufacturer", "osVersion"})
        Jvm::setSetting(setting, "");
    EXPECT_EQ(gn::HardwareDetectionWrapper::getCurrentDevice(), "Android device");
    EXPECT_EQ(gn::HardwareDetectionWrapper::getCurrentDeviceId(), "unknownDevice");
    EXPECT_EQ(gn::HardwareDetectionWrapper::getCurrentDeviceModel(), "Android device");
    EXPECT_EQ(gn::HardwareDetectionWrapper::getCurrentDeviceManufacturer(), "Android device");
    EXPECT_EQ(gn::HardwareDetectionWrapper::getCurrentDeviceOsVersion(), "0");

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

TEST_F(DeviceWrappers, SocialPagesOpenTheirConfiguredAddressesAndShareTheSecondUrl) {
    gn::SocialMediaWrapper::setPageAddresses("https://social.example/fb", "", "https://example.org/privacy");
    gn::SocialMediaWrapper::openGrimnetFacebookPage();
    gn::SocialMediaWrapper::openGrimnetTwitterPage();
    gn::SocialMediaWrapper::openPrivacyPolicy();
    gn::SocialMediaWrapper::shareWithUrls("https://first.example", "https://second.example");
    std::string calls = Jvm::takeCalls();
    EXPECT_NE(calls.find("openUrl(https://social.example/fb)"), std::string::npos) << calls;
    EXPECT_NE(calls.find("openUrl(https://example.org/privacy)"), std::string::npos) << calls;
    EXPECT_NE(calls.find("fbShareUrl(https://second.example)"), std::string::npos) << calls;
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
    EXPECT_TRUE(engine::Audio::sound(id)->paused);
    EXPECT_FLOAT_EQ(engine::Audio::sound(id)->volume, 0.25f);
    EXPECT_EQ(source.getGain(), 0.0f);
    source.setPaused(false);
    source.stop();
    EXPECT_FALSE(engine::Audio::sound(id)->paused);
    EXPECT_TRUE(engine::Audio::sound(id)->stopped);
}

} // namespace
