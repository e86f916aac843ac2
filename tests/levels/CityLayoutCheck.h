/*
 * Sorts a recorded call list into kinds, turns ground pieces into surfaces with a height at each
 * end, and merges touching buildings into roofs. problems() builds one such Layout and walks it
 * from left to right, collecting each misfit as text with its x, so an empty result means the
 * layout passes. The structural checks come first; the rules between neighbouring roofs follow
 * only when there are buildings and the caller's allowances ask for them. Positions are mostly
 * compared exactly, so pieces that should meet must carry equal numbers.
 */
#pragma once

// Reads a recorded city layout back as rooftops (buildings, roof spans, the roof line, edges, areas and props) and
// checks how the pieces fit: spans cover their buildings, edges close every roof and step, the roof line runs
// unbroken, jump areas stand at the roof ends, landings face the neighbours, escape points lie in the gaps.

#include "levels/LayoutCall.h"
#include "levels/LayoutNotation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace city_check {

// Serves buildings and roof spans alike; a building leaves the type at 0.
struct Span {
    float x0, x1;
    int type = 0;
};
// A stretch of the roof line: a flat roof or a slope, heights at its two ends.
struct Surface {
    float x0, x1, h0, h1;
    bool slope;
};
// Touching buildings share one roof.
struct Roof {
    float x0, x1;
    std::vector<Surface> line;
};

inline bool isSlope(int id) { return id >= 3 && id <= 9; }
inline Surface surfaceOf(const LayoutCall& c) {
    if (c.code == LayoutCode::FlatGround) return {c.x, c.x + c.w, c.y, c.y, false};
    // Width and rise in cells of 80, indexed by id - 3, so the id must pass isSlope() first. Id 7
    // reads {3, 2}: 240 wide, rising 160.
    static const int kCells[][2] = {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {5, 1}};
    const float w = 80.0f * float(kCells[c.id - 3][0]), rise = 80.0f * float(kCells[c.id - 3][1]);
    // The call's y is the lower end either way; mirroring swaps the heights. Id 4 mirrored at 0,0
    // falls from 80 at x 0 to 0 at x 160.
    return c.mirrored ? Surface{c.x, c.x + w, c.y + rise, c.y, true} : Surface{c.x, c.x + w, c.y, c.y + rise, true};
}

struct Layout {
    std::vector<Span> buildings, spans;
    std::vector<Surface> surfaces;
    std::vector<LayoutCall> edges, jumps, landings, escapes, props;
    std::vector<Roof> roofs;

    explicit Layout(const LayoutListing& calls) {
        for (const LayoutCall& c : calls) {
            switch (c.code) {
            case LayoutCode::Building: buildings.push_back({c.x, c.x + c.w}); break;
            case LayoutCode::RoofSpan: spans.push_back({c.x, c.x + c.w, c.id}); break;
            case LayoutCode::FlatGround: surfaces.push_back(surfaceOf(c)); break;
            case LayoutCode::GroundBlock:
                // Ground blocks split by id: 3 to 9 are slopes of the roof line, 1 and 2 narrow
                // and wide edges; other ids are left out.
                if (isSlope(c.id)) surfaces.push_back(surfaceOf(c));
                else if (c.id == 1 || c.id == 2) edges.push_back(c);
                break;
            case LayoutCode::RoofJumpArea: jumps.push_back(c); break;
            case LayoutCode::RoofLandingArea: landings.push_back(c); break;
            case LayoutCode::RoofEscapePoint: escapes.push_back(c); break;
            case LayoutCode::ElementOfType: props.push_back(c); break;
            default: break;
            }
        }
        auto byX = [](const auto& a, const auto& b) { return a.x0 < b.x0; };
        // Merging looks at the last roof alone and the roof line is walked in order, so both lists
        // must be sorted before the loops below.
        std::sort(buildings.begin(), buildings.end(), byX);
        std::sort(surfaces.begin(), surfaces.end(), byX);
        for (const Span& b : buildings) {
            // Buildings 0 to 800 and 800 to 1200 become one roof from 0 to 1200; the smallest
            // distance between them makes two.
            if (!roofs.empty() && roofs.back().x1 == b.x0) roofs.back().x1 = b.x1;
            else roofs.push_back({b.x0, b.x1, {}});
        }
        // A piece belongs to a roof only when it lies wholly on it. One that hangs over an end
        // joins no line and is reported later through roofAround().
        for (Roof& roof : roofs)
            for (const Surface& s : surfaces)
                if (s.x0 >= roof.x0 && s.x1 <= roof.x1) roof.line.push_back(s);
    }

    // The pointer leads into this layout's own list and is good for as long as the layout lives;
    // null means that no single roof holds the whole stretch.
    const Roof* roofAround(float x0, float x1) const {
        for (const Roof& r : roofs)
            if (x0 >= r.x0 && x1 <= r.x1) return &r;
        return nullptr;
    }
    bool inGap(float x) const {
        for (std::size_t i = 0; i + 1 < roofs.size(); ++i)
            if (x > roofs[i].x1 && x < roofs[i + 1].x0) return true;
        return false;
    }
    // The roof line's height at x; NAN off every roof.
    float heightAt(float x) const {
        for (const Surface& s : surfaces)
            if (x >= s.x0 && x <= s.x1) return s.h0 + (s.h1 - s.h0) * (x - s.x0) / (s.x1 - s.x0);
        return NAN;
    }
    bool hasEdge(int id, float x, float y, bool mirrored) const {
        return std::any_of(edges.begin(), edges.end(), [&](const LayoutCall& e) {
            return e.id == id && e.x == x && e.y == y && e.mirrored == mirrored;
        });
    }
};

// What a level may do differently from the rules.
struct Allowances {
    int narrowStarts = 0;          // roofs that begin with a narrow edge
    bool firstRoofUnedged = false; // the level begins on the first roof
    // The most roof ends, counting both ends of each roof, that may lack a matching jump area.
    int endsWithoutJump = 0;
    int outerLandings = 0; // landings within 400 of the level's outermost roof ends
    bool neighbourRules = true; // gaps, jumps, landings, escapes and props keep the rules of the regular levels
};

inline std::vector<std::string> problems(const LayoutListing& calls, const Allowances& allow) {
    std::vector<std::string> out;
    auto fail = [&](const std::string& what, float x) { out.push_back(what + " at x " + std::to_string(int(x))); };
    const Layout l(calls);
    // Spans cover each building exactly, and none lies outside one.
    for (const Span& b : l.buildings) {
        std::vector<Span> mine;
        for (const Span& s : l.spans)
            if (s.x0 >= b.x0 && s.x1 <= b.x1) mine.push_back(s);
        std::sort(mine.begin(), mine.end(), [](const Span& a, const Span& c) { return a.x0 < c.x0; });
        if (mine.empty() || mine.size() > 5) fail("a building with " + std::to_string(mine.size()) + " spans", b.x0);
        // x is where the next span has to begin. It moves on to the span's end even after a
        // misfit, so 0 to 400 followed by 480 to 800 is reported once, at 480.
        float x = b.x0;
        for (const Span& s : mine) {
            if (s.x0 != x) fail("a span gap or overlap", s.x0);
            x = s.x1;
        }
        if (x != b.x1) fail("spans short of the building end", x);
    }
    for (const Span& s : l.spans)
        if (std::none_of(l.buildings.begin(), l.buildings.end(),
                         [&](const Span& b) { return s.x0 >= b.x0 && s.x1 <= b.x1; }))
            fail("a span outside every building", s.x0);
    // The roof line runs unbroken over each roof; steps carry a narrow edge at their top.
    int narrowAtSteps = 0, wideAtEnds = 0;
    for (std::size_t r = 0; r < l.roofs.size(); ++r) {
        const Roof& roof = l.roofs[r];
        // Skipped after the report, because front() and back() below need at least one piece.
        if (roof.line.empty()) {
            fail("a roof without pieces", roof.x0);
            continue;
        }
        float x = roof.x0;
        for (std::size_t i = 0; i < roof.line.size(); ++i) {
            const Surface& s = roof.line[i];
            if (s.x0 != x) fail("a break in the roof line", s.x0);
            if (i > 0 && roof.line[i - 1].h1 != s.h0) {
                const float top = std::max(roof.line[i - 1].h1, s.h0);
                // The edge sits on the higher side and is mirrored when the roof drops to the
                // right: flat 0 followed by flat 80 at x 400 needs an unmirrored narrow edge at
                // 400,80.
                if (l.hasEdge(1, s.x0, top, roof.line[i - 1].h1 > s.h0)) ++narrowAtSteps;
                else fail("a step without its narrow edge", s.x0);
            }
            x = s.x1;
        }
        if (x != roof.x1) fail("the roof line short of the roof end", x);
        const float h0 = roof.line.front().h0, h1 = roof.line.back().h1;
        // A start takes a wide edge first and a narrow one by allowance; the matches are counted
        // for the comparison with all edges below.
        if (l.hasEdge(2, roof.x0, h0, false)) ++wideAtEnds;
        else if (allow.narrowStarts > 0 && l.hasEdge(1, roof.x0, h0, false)) ++narrowAtSteps;
        else if (!(r == 0 && allow.firstRoofUnedged)) fail("a roof start without its edge", roof.x0);
        if (l.hasEdge(2, roof.x1, h1, true)) ++wideAtEnds;
        else fail("a roof end without its edge", roof.x1);
    }
    for (const Surface& s : l.surfaces)
        if (!l.buildings.empty() && !l.roofAround(s.x0, s.x1)) fail("a roof piece off every building", s.x0);
    if (!l.buildings.empty()) {
        int narrow = 0, wide = 0;
        // Edges in a wrong place show up as a surplus: three wide edges on a single roof against
        // two matched ends. The totals cannot tell which one it is, so x is given as 0.
        for (const LayoutCall& e : l.edges) (e.id == 1 ? narrow : wide)++;
        if (narrow != narrowAtSteps) fail("a narrow edge off every step", 0);
        if (wide != wideAtEnds) fail("a wide edge off every roof end", 0);
    }
    // Without buildings there are no roofs, and the outermost ends read below would not exist.
    if (l.buildings.empty() || !allow.neighbourRules) return out;

    // Neighbours, and the areas that steer the zombies from roof to roof.
    for (std::size_t r = 0; r + 1 < l.roofs.size(); ++r) {
        const float gap = l.roofs[r + 1].x0 - l.roofs[r].x1;
        if (gap < 240 || gap > 1360) fail("a gap of " + std::to_string(int(gap)), l.roofs[r].x1);
    }
    int endsWithoutJump = 0, outerLandings = 0;
    const float outerLeft = l.roofs.front().x0, outerRight = l.roofs.back().x1;
    for (std::size_t r = 0; r < l.roofs.size(); ++r) {
        const Roof& roof = l.roofs[r];
        const float h0 = roof.line.empty() ? 0 : roof.line.front().h0, h1 = roof.line.empty() ? 0 : roof.line.back().h1;
        auto jumpAt = [&](bool toRight, float end, float h) {
            return std::any_of(l.jumps.begin(), l.jumps.end(), [&](const LayoutCall& j) {
                // An area is measured at the side it jumps from: 180 wide at 1820 and facing
                // right, it ends at 2000 and may miss the roof end by 5 at most.
                const float x = toRight ? j.x + j.w : j.x;
                return j.toRight == toRight && std::fabs(x - end) <= 5 && j.y == h && j.w >= 99 && j.w <= 235;
            });
        };
        endsWithoutJump += !jumpAt(false, roof.x0, h0);
        endsWithoutJump += !jumpAt(true, roof.x1, h1);
        auto landingNear = [&](float end) {
            return std::any_of(l.landings.begin(), l.landings.end(), [&](const LayoutCall& a) {
                return a.x >= roof.x0 && a.x + a.w <= roof.x1 && std::fabs(a.x + a.w / 2 - end) <= 400;
            });
        };
        // The outer ends of the first and last roof face no neighbour, so they are not asked for a
        // landing.
        if (r > 0 && !landingNear(roof.x0)) fail("a facing roof start without a landing", roof.x0);
        if (r + 1 < l.roofs.size() && !landingNear(roof.x1)) fail("a facing roof end without a landing", roof.x1);
    }
    for (const LayoutCall& a : l.landings) {
        const float centre = a.x + a.w / 2;
        // Counted once even when the centre is near both outer ends.
        outerLandings += std::fabs(centre - outerLeft) <= 400 || std::fabs(centre - outerRight) <= 400;
        if (a.variant && !l.roofAround(a.x, a.x + a.w)) fail("a near landing off the roofs", a.x);
    }
    for (const LayoutCall& j : l.jumps)
        if (j.variant && !l.roofAround(j.x, j.x + j.w)) fail("a far jumpers' area off the roofs", j.x);
    if (endsWithoutJump > allow.endsWithoutJump) fail(std::to_string(endsWithoutJump) + " roof ends without a jump", 0);
    if (outerLandings > allow.outerLandings) fail(std::to_string(outerLandings) + " landings at the outer ends", 0);
    for (const LayoutCall& e : l.escapes)
        if (!l.inGap(e.x) || (e.y != 0 && e.y != 80 && e.y != 160)) fail("an escape point off the gaps", e.x);
    for (const LayoutCall& p : l.props) {
        if (p.id == 1 || p.id == 7) {
            if (!l.roofAround(p.x, p.x + p.w)) fail("a roof prop off the roofs", p.x);
        } else if (p.id == 6 || p.id == 8) {
            // Both feet must rest at the prop's own height. Off the roofs heightAt() gives NAN,
            // which equals nothing, so such a prop can pass only as one in the street.
            const bool onRoof = l.roofAround(p.x, p.x + p.w) && l.heightAt(p.x) == p.y && l.heightAt(p.x + p.w) == p.y;
            const bool inStreet = p.y == 0 && l.inGap(p.x) && l.inGap(p.x + p.w);
            if (!onRoof && !inStreet) fail("a standing prop off its roof and the street", p.x);
        }
    }
    return out;
}

} // namespace city_check
