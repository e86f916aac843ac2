#pragma once

// Shared state of the game's buttons (least form: the process-wide mark that a button is pressed).
class GNButtonData {
public:
    static void setIsAnyButtonAlreadyPressed(bool pressed) { _isAnyButtonAlreadyPressed = pressed; }
    static bool isAnyButtonAlreadyPressed() { return _isAnyButtonAlreadyPressed; }

private:
    static bool _isAnyButtonAlreadyPressed;
};
