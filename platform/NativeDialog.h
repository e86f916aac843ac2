#pragma once

#include <functional>
#include <string>

// A native alert dialog of the Java side; the answer carries the value it reports for the pressed button.
class NativeDialog {
public:
    static void show(const std::string& title, const std::string& message, const std::string& cancelButton,
                     const std::string& otherButton, const std::function<void(int)>& answer);
};
