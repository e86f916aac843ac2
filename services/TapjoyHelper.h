#pragma once

#include <memory>

// The offerwall helper (least form: no offerwall SDK is linked in; starting it only records that it was asked).
class TapjoyHelper {
public:
    static std::shared_ptr<TapjoyHelper> sharedHelper();
    void initSDK() { ++_starts; }
    int startCount() const { return _starts; }

private:
    int _starts = 0;
};
