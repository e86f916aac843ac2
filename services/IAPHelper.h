#pragma once

#include <memory>

// The store's purchase helper (least form: it comes into being; no store is linked in, so no purchase is possible).
class IAPHelper {
public:
    static std::shared_ptr<IAPHelper> sharedHelper();
    bool canMakePurchases() const { return false; }
};
