#pragma once

#include <memory>

// Cloud save (least form: a push request is only counted and logged).
class CloudUtil {
public:
    static std::shared_ptr<CloudUtil> sharedUtil();

    // Asks for a push of the progress image, when cloud save allows it.
    void handleCloudUpdate();

    // Tests: push requests so far.
    int cloudUpdateRequestsForTesting = 0;
};
