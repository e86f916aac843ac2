#pragma once

#include "engine/director/Application.h"

// The application object the start hook creates; the engine drives its launch and lifecycle.
class AppDelegate : public engine::Application {
public:
    bool onLaunch() override;
};
