#pragma once

#include <functional>
#include <string>

// A native alert dialog of the Java side; the answer carries the value it reports for the pressed button.
class NativeDialog {
public:
    // False when the dialog could not be shown (no bridge, no such method, or the call threw): nothing will answer,
    // the answer is dropped at once, and the caller undoes what it would have held for it.
    static bool show(const std::string& title, const std::string& message, const std::string& cancelButton,
                     const std::string& otherButton, const std::function<void(int)>& answer);
};
