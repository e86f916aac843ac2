#pragma once

#include "engine/nodes/Node.h"

#include <memory>
#include <string>

// The front of the attribution SDK: event tokens and purchase revenue. Never added to a scene.
class AdjustHelper : public engine::Node {
public:
    static std::shared_ptr<AdjustHelper> sharedHelper();
    static std::shared_ptr<AdjustHelper> create();
    bool init() override;

    // Every call sends; no check, no deduplication.
    void trackEvent(std::string token);
    void trackRevenue(std::string token, float revenue, std::string currencyCode);

private:
    static std::shared_ptr<AdjustHelper> _sharedHelper;
};
