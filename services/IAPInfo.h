#pragma once

#include <memory>

// The store's product list (least form: the calls log).
class IAPInfo {
public:
    static std::shared_ptr<IAPInfo> sharedInfo();
    void requestProductInfoFromAppStore();
    void languageUpdated() {}
};
