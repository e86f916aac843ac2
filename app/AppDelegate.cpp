#include "app/AppDelegate.h"

#include "platform/JNI.h"

bool AppDelegate::onLaunch() {
    JNI::init();
    return true;
}
