#pragma once

// The event log's sending limits; the limits file replaces them field by field.
struct EventLogLimits {
    bool enabled = true; // the whole event log and the location lookup
    int level = 2;       // the lowest priority that is sent (0 low, 1 medium, 2 high)
    int highLimit = 10;  // queue lengths, in requests
    int mediumLimit = 100;
    int lowLimit = 100;
};
