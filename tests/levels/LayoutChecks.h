#pragma once

// What the listings of the worlds with flat ground are checked by: the ground surface a listing lays, read off its
// calls, and a level's row of the designers' summary table.

#include "LayoutRecorder.h"

#include "app/GNUtils.h"
#include "levels/CatchWorldGround.h"
#include "levels/LayoutCall.h"
#include "levels/LayoutNotation.h"
#include "levels/LevelInfo.h"
#include "levels/SpawnPositionInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Flat stretches and sloped blocks as straight pieces of surface, and the cliffs.

class LayoutGround {
public:
    struct Piece {
        float x0, y0, x1, y1; // the surface runs straight from (x0, y0) to (x1, y1)
        float heightAt(float x) const { return x1 == x0 ? y0 : y0 + (y1 - y0) * (x - x0) / (x1 - x0); }
    };

    explicit LayoutGround(const LayoutListing& calls) {
        for (const LayoutCall& c : calls) {
            if (c.code == LayoutCode::FlatGround) {
                pieces.push_back({c.x, c.y, c.x + c.w, c.y});
            } else if (c.code == LayoutCode::GroundBlock) {
                const auto* block = CatchWorld::slopeBlock(c.id);
                if (!block) continue;
                const float low = c.y, high = c.y + block->height;
                pieces.push_back({c.x, c.mirrored ? high : low, c.x + block->width, c.mirrored ? low : high});
            } else if (c.code == LayoutCode::Cliff) {
                cliffs.push_back(c);
            }
        }
    }

    float left() const {
        float x = INFINITY;
        for (const Piece& p : pieces) x = std::min(x, p.x0);
        return x;
    }
    float right() const {
        float x = -INFINITY;
        for (const Piece& p : pieces) x = std::max(x, p.x1);
        return x;
    }

    // The highest laid surface over x, or NAN where nothing is laid.
    float heightAt(float x) const {
        float top = NAN;
        for (const Piece& p : pieces)
            if (x >= p.x0 && x <= p.x1) top = std::isnan(top) ? p.heightAt(x) : std::max(top, p.heightAt(x));
        return top;
    }

    // Where the surface, followed left to right, does not go on where the last piece ended: "x0>x1 y0>y1" per
    // break. A pit between a cliff pair 300 apart at the same height is no break.
    std::string breaks() const {
        std::vector<Piece> sorted = pieces;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Piece& a, const Piece& b) { return a.x0 < b.x0; });
        std::string out;
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            const Piece &a = sorted[i - 1], &b = sorted[i];
            if (a.x1 == b.x0 && a.y1 == b.y0) continue;
            if (isPit(a.x1, b.x0, a.y1) && a.y1 == b.y0) continue;
            if (!out.empty()) out += " ";
            out += GNUtils::sprintf("%g>%g %g>%g", double(a.x1), double(b.x0), double(a.y1), double(b.y0));
        }
        return out;
    }

    std::vector<Piece> pieces;
    LayoutListing cliffs;

private:
    bool isPit(float from, float to, float y) const {
        bool left = false, right = false;
        for (const LayoutCall& c : cliffs) {
            left |= c.mirrored && c.x == from && c.y == y;
            right |= !c.mirrored && c.x == to && c.y == y;
        }
        return left && right && to - from == 300;
    }
};

// A level's row of the summary table: its ground's extent and counts of its calls by kind.
// Each boss segment runs on, with no break, from height 0 at its start to height 0 at its end 2000 further.
inline void expectSegmentsRunFromZeroToZero(const std::vector<LayoutListing>& kinds) {
    for (const LayoutListing& kind : kinds) {
        const LayoutGround ground(kind);
        const std::string text = LayoutNotation::format(kind);
        EXPECT_EQ(ground.breaks(), "") << text;
        EXPECT_EQ(ground.left(), 0) << text;
        EXPECT_EQ(ground.right(), 2000) << text;
        EXPECT_EQ(ground.heightAt(0), 0) << text;
        EXPECT_EQ(ground.heightAt(2000), 0) << text;
    }
}

struct LayoutTableRow {
    int level;
    float groundLeft, groundRight;
    int flat, blocks, pits;
    const char* props; // the fixed props' ids in call order, "m" after a mirrored one
    int random[5];     // random props of types 1 to 5
    int crawling;
    int decoration = -1; // -1: not counted
};

inline void expectListingMatchesRow(const LayoutListing& calls, const LayoutTableRow& row) {
    LayoutRecorder r;
    r.calls = calls;
    const LayoutGround ground(calls);
    EXPECT_EQ(ground.left(), row.groundLeft) << row.level;
    EXPECT_EQ(ground.right(), row.groundRight) << row.level;
    EXPECT_EQ(r.count(LayoutCode::FlatGround), row.flat) << row.level;
    EXPECT_EQ(r.count(LayoutCode::GroundBlock), row.blocks) << row.level;
    // A pit is a left bank and a right bank 300 apart; a pair laid twice is one pit.
    std::set<std::pair<float, float>> left, right;
    for (const LayoutCall& c : ground.cliffs) (c.mirrored ? left : right).insert({c.x, c.y});
    EXPECT_EQ(int(left.size()), row.pits) << row.level;
    for (const auto& [x, y] : left) EXPECT_EQ(right.count({x + 300, y}), 1u) << row.level << " pit at " << x;
    EXPECT_EQ(left.size(), right.size()) << row.level;
    std::string props;
    for (const LayoutCall& c : calls)
        if (c.code == LayoutCode::Element)
            props += (props.empty() ? "" : " ") + std::to_string(c.id) + (c.mirrored ? "m" : "");
    EXPECT_EQ(props, row.props) << row.level;
    for (int type = 1; type <= 5; ++type) EXPECT_EQ(r.countOfType(type), row.random[type - 1]) << row.level << " T" << type;
    EXPECT_EQ(r.count(LayoutCode::CrawlingArea), row.crawling) << row.level;
    if (row.decoration >= 0) {
        EXPECT_EQ(r.count(LayoutCode::DecorationArea), row.decoration) << row.level;
    }
}

// Where a built level's ground top is known from its listing alone: the middle of each flat stretch that no prop may
// stand on (a prop's body may join the ground), and the middle of each pit, open down to the deep floor at -450.
inline std::vector<std::pair<float, float>> groundSamples(const LayoutListing& calls) {
    constexpr float kPropReach = 600; // the widest prop, and the houses' shift
    std::vector<std::pair<float, float>> samples;
    for (const LayoutCall& c : calls) {
        if (c.code == LayoutCode::Cliff && c.mirrored) samples.push_back({c.x + 150, -450});
        if (c.code != LayoutCode::FlatGround) continue;
        const float middle = c.x + c.w / 2;
        bool clear = true;
        for (const LayoutCall& prop : calls)
            if (prop.code == LayoutCode::Element || prop.code == LayoutCode::ElementOfType)
                clear &= middle < prop.x - 100 || middle > prop.x + prop.w + kPropReach;
        if (clear) samples.push_back({middle, c.y});
    }
    return samples;
}

// A flat-ground world's boss level: its lead stretch, six segments from -5000 each followed (but the last) by 500 of
// flat ground, and its closing stretch to 12000. Answers the kinds (indices into `kinds`) in the order laid, -1 for a
// segment that is none of them.
inline std::vector<int> expectBossLevelOnFlatGround(const LayoutListing& calls, const std::vector<LayoutListing>& kinds,
                                                    float y) {
    const std::string at = GNUtils::sprintf("%g", double(y));
    EXPECT_GE(calls.size(), 2u);
    if (calls.size() < 2) return {};
    EXPECT_EQ(LayoutNotation::format(calls.front()), "F -8800," + at + "/3800");
    EXPECT_EQ(LayoutNotation::format(calls.back()), "F 9500," + at + "/2500") << "the ground ends at 12000";
    std::vector<LayoutListing> segments(6);
    std::vector<std::string> gaps;
    for (std::size_t i = 1; i + 1 < calls.size(); ++i) {
        LayoutCall c = calls[i];
        const int segment = int(std::floor((c.x + 5000) / 2500));
        EXPECT_TRUE(segment >= 0 && segment < 6) << c.x;
        if (segment < 0 || segment >= 6) continue;
        c.x -= -5000 + 2500.0f * float(segment);
        if (c.x >= 2000)
            gaps.push_back(LayoutNotation::format(c));
        else
            segments[std::size_t(segment)].push_back(c);
    }
    EXPECT_EQ(gaps, std::vector<std::string>(5, "F 2000," + at + "/500"));
    std::vector<int> order;
    for (const LayoutListing& segment : segments) {
        int kind = -1;
        for (std::size_t k = 0; k < kinds.size(); ++k)
            if (LayoutNotation::format(kinds[k]) == LayoutNotation::format(segment)) kind = int(k);
        EXPECT_NE(kind, -1) << LayoutNotation::format(segment);
        order.push_back(kind);
    }
    return order;
}

// Each record of the world between the numbers has its borders on its laid ground at their end heights, and each of
// its spawn places wholly on laid ground at its height: a hole along its points, a breakable container around its
// foot. Answers how many records it checked.
inline int expectRecordsStandOnLaidGround(WorldThemes theme, int first, int last,
                                          const std::function<LayoutListing(int, const LevelInfo&)>& layout) {
    int records = 0;
    for (int number = first; number <= last; ++number) {
        auto info = LevelInfo::levelInfoForLevelNumber(LevelNumbers(number));
        if (info->theme != theme) continue;
        ++records;
        const LayoutGround ground(layout(number, *info));
        const auto surface = [&](float x) {
            const float laid = ground.heightAt(x);
            // Without a deep floor the base ground at 0 lies under everything.
            return info->deepFloor ? laid : std::isnan(laid) ? 0 : std::max(laid, 0.0f);
        };
        EXPECT_EQ(surface(info->leftBorder), info->leftWallHeight) << number << " left border";
        EXPECT_EQ(surface(info->rightBorder), info->rightWallHeight) << number << " right border";
        for (const auto& place : info->spawnPositions) {
            const float x = place->_position.x;
            const bool hole = isSpawnHole(place->_spawnPositionType);
            const float from = hole ? x : x - 80;
            const float to =
                hole ? x + 100.0f * SpawnPositionInfo::defaultCapacityWithType(place->_spawnPositionType) : x + 80;
            for (float at = from; at <= to; at += 10)
                EXPECT_EQ(surface(at), place->_position.y) << number << " place at " << x << ", ground at " << at;
        }
    }
    return records;
}
