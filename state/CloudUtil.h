#pragma once

#include <memory>

// The cloud-save rules over gn::CloudWrapper.
class CloudUtil {
public:
    static std::shared_ptr<CloudUtil> sharedUtil();

    // Forgets that a cloud save was found and asks the wrapper to refresh its cache.
    void preloadDataFromCloud();
    bool cloudSaveFound() const { return _cloudSaveFound; }

    // Asks for a push of the progress image, when cloud save allows it (for now only counted and logged).
    void handleCloudUpdate();
    // Tests: push requests so far.
    int cloudUpdateRequestsForTesting = 0;

private:
    bool _cloudSaveFound = false;

    // Never destroyed, so that nothing of it runs during exit.
    static std::shared_ptr<CloudUtil>& _sharedUtil;
};
