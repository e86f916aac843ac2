#pragma once

#include <memory>

// Cloud save (least form: the calls log; no dialog is ever opened).
class CloudUtil {
public:
    static std::shared_ptr<CloudUtil> sharedUtil();

    void enteredBackground();
    void enteredForeground();
    // True when a dialog opened; its answer comes as "kCloudUserWantsToLoadFromCloud" or
    // "kCloudUserCanceledCloudDialog".
    bool openCloudPopupIfNeeded();
    void updateAlertViews();

    // Tests: whether openCloudPopupIfNeeded reports an open dialog.
    bool opensDialogForTesting = false;
};
