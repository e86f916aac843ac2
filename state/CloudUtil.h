#pragma once

#include <memory>

// The cloud-save rules over gn::CloudWrapper (least form: the lifecycle and dialog calls log; no dialog opens).
class CloudUtil {
public:
    static std::shared_ptr<CloudUtil> sharedUtil();

    // Forgets that a cloud save was found and asks the wrapper to refresh its cache.
    void preloadDataFromCloud();
    bool cloudSaveFound() const { return _cloudSaveFound; }

    // Asks for a push of the progress image, when cloud save allows it (for now only counted and logged).
    void handleCloudUpdate();
    void enteredBackground();
    void enteredForeground();
    // True when a dialog opened; its answer comes as "kCloudUserWantsToLoadFromCloud" or
    // "kCloudUserCanceledCloudDialog".
    bool openCloudPopupIfNeeded();
    void updateAlertViews();

    // Tests: whether openCloudPopupIfNeeded reports an open dialog.
    bool opensDialogForTesting = false;
    // Tests: push requests so far.
    int cloudUpdateRequestsForTesting = 0;

private:
    bool _cloudSaveFound = false;

    // Never destroyed, so that nothing of it runs during exit.
    static std::shared_ptr<CloudUtil>& _sharedUtil;
};
