#pragma once

#include "app/Singleton.h"

// The analytics event log (least form: the calls log).
class AnalyticsTracker : public Singleton<AnalyticsTracker> {
public:
    explicit AnalyticsTracker(Singleton<AnalyticsTracker>::initializer) {}

    void sendLoginEvent();
    void versionCheck();
    void getCountrySet();
};
