#pragma once

#include <memory>

// The cloud-save rules over gn::CloudWrapper.
class CloudUtil {
public:
    static std::shared_ptr<CloudUtil> sharedUtil();

    // Forgets that a cloud save was found and asks the wrapper to refresh its cache.
    void preloadDataFromCloud();
    bool cloudSaveFound() const { return _cloudSaveFound; }

private:
    bool _cloudSaveFound = false;

    // Never destroyed, so that nothing of it runs during exit.
    static std::shared_ptr<CloudUtil>& _sharedUtil;
};
