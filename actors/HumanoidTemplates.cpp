/*
 * Turns an actor template number into the body sizes of that template and returns them by value,
 * with no state kept between calls. A number out of range yields the struct's defaults, and the
 * alien player gets fixed sizes with a torso height chosen by the worn accessory. Other templates
 * start from fallback sizes, which a matching table row replaces, and a few then receive an extra
 * torso circle.
 */
#include "actors/HumanoidTemplates.h"

namespace {

struct Row {
    int templates[2]; // one or two templates share the row; 0 ends the list
    float halfWidth, footCenterY, length, torsoHeight;
};

// The first matching row wins, so a template should appear once.
const Row kRows[] = {
    {{1, 0}, 7, -14, 23, 44},    {{2, 0}, 6, -21, 30, 44},    {{3, 0}, 7, -6, 18, 26},
    {{5, 0}, 12, -15, 34, 51},   {{6, 0}, 9, -13, 30, 50},    {{7, 0}, 8, -15, 38, 56},
    {{8, 0}, 10, -14, 23, 52},   {{10, 0}, 9, -30, 23, 34},   {{11, 0}, 10, -14, 20, 34},
    {{12, 22}, 10, -16, 30, 48}, {{13, 16}, 11, -18, 38, 57}, {{14, 0}, 10, -14, 19, 34},
    {{15, 23}, 10, -16, 30, 50}, {{17, 0}, 10, -14, 16, 36},  {{18, 0}, 12, -16, 27, 50},
    {{19, 0}, 14, -18, 30, 57},  {{20, 25}, 10, -6, 18, 32},  {{24, 0}, 10, -16, 30, 54},
    {{26, 0}, 15, -14, 34, 49},  {{27, 0}, 10, -16, 26, 48},  {{28, 0}, 10, -16, 30, 56},
    {{29, 0}, 10, -16, 28, 54},  {{30, 0}, 10, -6, 18, 42},   {{31, 0}, 15, -14, 39, 62},
    {{32, 0}, 10, -16, 26, 60},  {{33, 0}, 10, -16, 28, 50},  {{34, 39}, 12, -16, 28, 57},
    {{35, 0}, 10, -6, 18, 35},   {{36, 0}, 16, -14, 46, 63},  {{37, 0}, 10, -16, 22, 52},
    {{38, 0}, 10, -16, 24, 46},  {{40, 0}, 10, -6, 21, 51},   {{41, 0}, 16, -26, 28, 54},
    {{42, 0}, 12, -6, 28, 50},   {{43, 0}, 12, -8, 30, 52},   {{44, 0}, 14, -9, 29, 48},
    {{45, 0}, 12, -10, 24, 50},  {{46, 0}, 12, -12, 20, 48},  {{47, 0}, 12, -12, 20, 41},
    {{48, 0}, 15, -9, 50, 84},   {{49, 0}, 20, -12, 50, 55},  {{50, 0}, 15, -19, 42, 47},
    {{51, 0}, 15, -32, 40, 63},
};

// The alien player's torso by worn accessory.
float alienTorsoHeight(int accessory) {
    // No accessory (0) and unknown ids share the default of 26.
    switch (accessory) {
    case 1: case 6: case 12: return 31;
    case 2: case 5: return 26;
    case 7: case 15: return 43;
    case 8: case 13: return 41;
    case 10: case 11: return 28;
    case 16: return 44;
    case 17: return 38;
    case 3: case 4: case 9: case 14: return 34;
    default: return 26;
    }
}

} // namespace

HumanoidTemplateGeometry humanoidTemplateGeometry(ActorTemplates actorTemplate, int wornAccessory) {
    HumanoidTemplateGeometry g;
    const int t = actorTemplate;
    // Leaves the defaults: half width 10, foot centre -30, length 23, torso 30.
    if (t < 1 || t > ActorTemplateLast) return g;
    if (t == ActorTemplateAlienPlayer) {
        g.halfWidth = 10;
        g.footCenterY = -8;
        g.length = 20;
        g.torsoHeight = alienTorsoHeight(wornAccessory);
        return g;
    }
    // Templates 4, 21 and any other without a row.
    g.halfWidth = 20;
    g.footCenterY = -14;
    g.length = 34;
    g.torsoHeight = 42;
    for (const Row& row : kRows) {
        // Either number may match: template 22 finds {12, 22} and gets 10, -16, 30 and 48. The
        // filler 0 can't match, since t is at least 1 here.
        if (row.templates[0] != t && row.templates[1] != t) continue;
        g.halfWidth = row.halfWidth;
        g.footCenterY = row.footCenterY;
        g.length = row.length;
        g.torsoHeight = row.torsoHeight;
        break;
    }
    // Already in metres, unlike the rows. Template 49, for example, gets radius 0.75 around
    // (0.46875, 1.71875); templates not listed keep hasExtraCircle false.
    const struct {
        int actorTemplate;
        float radius;
        b2Vec2 centre;
    } circles[] = {{47, 0.5625f, {0.4375f, 1.125f}}, {49, 0.75f, {0.46875f, 1.71875f}}, {50, 0.75f, {0.5f, 1.4375f}}};
    for (const auto& c : circles) {
        if (c.actorTemplate != t) continue;
        g.hasExtraCircle = true;
        g.extraCircleRadius = c.radius;
        g.extraCircleCentre = c.centre;
    }
    return g;
}
