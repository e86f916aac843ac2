/*
 * Converts level listings between text and `LayoutCall` records, in both directions. `parse` cuts
 * the text at semicolons and gives each piece to `readCall`, which splits off the letters, the id
 * and the mirror mark, then lets `readRoofCall` try the rooftop codes before its own. A shared
 * cursor moves through the piece as marks and numbers are read. `format` writes the same notation
 * back, so a new code needs both a branch in a reader and a case in the writer.
 */
#include "levels/LayoutNotation.h"

#include "app/GNUtils.h"
#include "platform/GNLOG.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdlib>
#include <optional>

namespace LayoutNotation {
namespace {

// Reads the numbers of "x,y", "x,y/w", "x,y~s", "x,y,w,h" and "x1,y1>x2,y2": any of , / ~ > separates them.
int readNumbers(const char*& p, float* out, int most) {
    // Returns how many numbers were read and leaves `p` behind the last one and its separator.
    // "10,20/300" and "10,20,300" give the same three values, so callers check the count and not
    // the punctuation. A blank in front of a separator ends the reading.
    int count = 0;
    while (count < most) {
        while (*p == ' ') ++p;
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        // `strtof` leaves `end` at `p` when it finds no number, which is how the end of the
        // arguments is noticed.
        if (end == p) break;
        out[count++] = value;
        p = end;
        if (*p == ',' || *p == '/' || *p == '~' || *p == '>') ++p;
        else break;
    }
    return count;
}

bool readFlags(const char* p, LayoutCall& call) {
    while (*p == ' ') ++p;
    // Flags may be left out: at the end of the text the call keeps its defaults (false, false,
    // true). Any other text here makes the call unreadable.
    if (*p != '(') return *p == '\0';
    bool flags[3];
    // Each round steps over the bracket or comma, reads one letter and checks what follows it.
    // "(t)" fails in the second round, because all three flags must be given.
    for (bool& flag : flags) {
        ++p;
        if (*p != 't' && *p != 'f') return false;
        flag = *p == 't';
        ++p;
        if (*p != ',' && *p != ')') return false;
    }
    // Stored only after all three have been read, so a broken group does not leave some of the
    // flags changed.
    call.flagA = flags[0];
    call.flagB = flags[1];
    call.oneShot = flags[2];
    return true;
}

// The rooftop codes: bld, roofT, J> J< (J>! J<!), L x,y/w (L*), X (X*) and line. Empty for any other code; a
// landing has a width where the shared debug line "L x1,y1>x2,y2" has a second point.
std::optional<bool> readRoofCall(const std::string& head, bool hasNumber, const std::string& text, const char*& p,
                                 LayoutCall& call) {
    float n[4] = {};
    auto numbers = [&](int expected) { return readNumbers(p, n, 4) == expected; };
    // Steps over the mark only if it is there, so the cursor stands in front of the numbers either
    // way.
    auto marked = [&](char mark) {
        if (*p != mark) return false;
        ++p;
        return true;
    };
    // "roof2 100/300" arrives as head "roof" with id 2. These two codes have no y, so the second
    // number is the width and `y` stays 0.
    if (head == "bld" || (head == "roof" && hasNumber)) {
        call.code = head == "bld" ? LayoutCode::Building : LayoutCode::RoofSpan;
        if (!numbers(2)) return false;
        call.x = n[0], call.w = n[1];
    } else if (head == "J" && (*p == '>' || *p == '<')) {
        call.code = LayoutCode::RoofJumpArea;
        // The arrow has to be consumed before the "!" is looked for, and both before the numbers.
        // A J without an arrow does not get here and becomes a jellyfish stretch in `readCall`.
        call.toRight = *p++ == '>';
        call.variant = marked('!');
        if (!numbers(3)) return false;
        call.x = n[0], call.y = n[1], call.w = n[2];
    } else if (head == "L" && (*p == '*' || text.find('>') == std::string::npos)) {
        // "L 10,20/30" has no ">" and is a landing 30 wide; "L 10,20>30,40" is left for `readCall`
        // as a debug line.
        call.code = LayoutCode::RoofLandingArea;
        call.variant = marked('*');
        if (!numbers(3)) return false;
        call.x = n[0], call.y = n[1], call.w = n[2];
    } else if (head == "X") {
        call.code = LayoutCode::RoofEscapePoint;
        call.variant = marked('*');
        if (!numbers(2)) return false;
        call.x = n[0], call.y = n[1];
    } else if (head == "line") {
        call.code = LayoutCode::DebugLine;
        if (!numbers(4)) return false;
        call.x = n[0], call.y = n[1], call.x2 = n[2], call.y2 = n[3];
    } else {
        // No value means "not a rooftop code", which differs from false, "a rooftop code with
        // wrong arguments".
        return std::nullopt;
    }
    return true;
}

bool readCall(const std::string& text, LayoutCall& call) {
    // Letters up to the first other character form the code: "B2m 10,20" gives head "B", number 2
    // and the mark m, and leaves the cursor in front of the coordinates.
    std::size_t i = 0;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    std::string head = text.substr(0, i);
    // An id follows its code at once ("B2m"); the arguments come after a space.
    const bool hasNumber = i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    // Without a number `end` stays right behind the letters, so the cursor starts at the proper
    // place in both cases.
    char* end = const_cast<char*>(text.c_str() + i);
    const long number = hasNumber ? std::strtol(text.c_str() + i, &end, 10) : 0;
    const char* p = end;
    bool mirrored = false;
    if (*p == 'm') {
        mirrored = true;
        ++p;
    } else if (head == "DIm") {
        // No digit separates the m from this code, so the letter loop has taken it into the head;
        // it is cut off here to let the DI branch match.
        mirrored = true;
        head.pop_back();
    }
    call.id = int(number);
    call.mirrored = mirrored;
    float n[4] = {};
    // Up to four numbers are read even where fewer are expected, so a surplus one is noticed: "F
    // 1,2/3,4" yields 4 instead of 3 and is refused.
    auto numbers = [&](int expected) { return readNumbers(p, n, 4) == expected; };
    // This tests whether there is a result, not whether it is true: a rooftop call with bad
    // arguments returns false at once and is not tried as another code.
    if (const auto roofCall = readRoofCall(head, hasNumber, text, p, call)) return *roofCall;

    // S with a type is a breakable spawn object; without, a shark stretch.
    if (head == "DK" || head == "JS" || head == "J" || (head == "S" && !hasNumber) || head == "BF") {
        call.code = head == "DK"   ? LayoutCode::DockArea
                    : head == "JS" ? LayoutCode::HazardPair
                    : head == "J"  ? LayoutCode::JellyFishArea
                    : head == "S"  ? LayoutCode::SharkArea
                                   : LayoutCode::BottomFishArea;
        if (!numbers(3)) return false;
        call.x = n[0], call.y = n[1], call.w = n[2];
    } else if (head == "JF") {
        call.code = LayoutCode::JellyFish;
        if (!numbers(2)) return false;
        call.x = n[0], call.y = n[1];
    } else if (head == "WA" || head == "DKS") {
        // These two take no arguments; the code alone is the whole call.
        call.code = head == "WA" ? LayoutCode::WaterAreas : LayoutCode::Docks;
    } else if (head == "F" || head == "H" || head == "Y" || head == "D" || head == "DN" || head == "W") {
        call.code = head == "F"    ? LayoutCode::FlatGround
                    : head == "H"  ? LayoutCode::CrawlingArea
                    : head == "Y"  ? LayoutCode::FlyingArea
                    : head == "D"  ? LayoutCode::DecorationArea
                    : head == "W"  ? LayoutCode::CirclingHazard
                                   : LayoutCode::DecorationAreaNoBranch;
        if (!numbers(3)) return false;
        call.x = n[0], call.y = n[1], call.w = n[2];
    } else if ((head == "B" || head == "E" || head == "SI" || head == "P" || head == "S") && hasNumber) {
        call.code = head == "B"    ? LayoutCode::GroundBlock
                    : head == "E"  ? LayoutCode::Element
                    : head == "SI" ? LayoutCode::SceneryItem
                    : head == "S"  ? LayoutCode::BreakableSpawnObject
                                   : LayoutCode::SpawnHole;
        if (!numbers(2)) return false;
        call.x = n[0], call.y = n[1];
    } else if (head == "T" && hasNumber) {
        call.code = LayoutCode::ElementOfType;
        if (!numbers(3)) return false;
        // The spread goes into the width field: "T3 100,0~40" gives id 3, x 100, y 0 and w 40.
        call.x = n[0], call.y = n[1], call.w = n[2];
    } else if (head == "A" && hasNumber) {
        call.code = LayoutCode::ActionArea;
        if (!numbers(4)) return false;
        call.x = n[0], call.y = n[1], call.w = n[2], call.h = n[3];
        return readFlags(p, call);
    } else if ((head == "V" || head == "N") && hasNumber) {
        call.code = head == "V" ? LayoutCode::HuntCompletion : LayoutCode::TenHazards;
        // The id serves as a switch, so only 0 and 1 are accepted and "V2" is unreadable.
        return number == 0 || number == 1;
    } else if (head == "L" || head == "AV") {
        // The rooftop reader has already taken each L with a star or without a ">", so an L that
        // arrives here is a line with two points.
        call.code = head == "L" ? LayoutCode::DebugLine : LayoutCode::ShipAvoidArea;
        if (!numbers(4)) return false;
        call.x = n[0], call.y = n[1], call.x2 = n[2], call.y2 = n[3];
    } else if (head == "DI") {
        call.code = LayoutCode::DecorationItem;
        if (!numbers(2)) return false;
        call.x = n[0], call.y = n[1];
        const char* open = std::strchr(p, '"');
        // Both quotes are required. The name is copied exactly as it stands between them, blanks
        // included.
        const char* close = open ? std::strchr(open + 1, '"') : nullptr;
        if (!close) return false;
        call.frame.assign(open + 1, close);
    } else if (head == "TS" && hasNumber) {
        call.code = LayoutCode::TutorialStart;
    } else if (head == "K" || head == "O" || head == "CL" || head == "CR") {
        call.code = head == "K"   ? LayoutCode::CrawlingHazard
                    : head == "O" ? LayoutCode::HostileHazard
                                  : LayoutCode::Cliff;
        // A cliff keeps its side in `mirrored`: CL sets it, while CR, K and O clear it.
        call.mirrored = head == "CL";
        if (!numbers(2)) return false;
        call.x = n[0], call.y = n[1];
    } else {
        return false;
    }
    return true;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \n\t");
    // A piece of nothing but blanks becomes empty, and `parse` passes over it without a log line;
    // a semicolon at the end of a listing is therefore harmless.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \n\t") - first + 1);
}

std::string num(float v) {
    // `%g` writes 300 as "300" and 12.50 as "12.5", with at most six significant digits.
    return GNUtils::sprintf("%g", double(v));
}

} // namespace

LayoutListing parse(const std::string& listing) {
    LayoutListing calls;
    std::size_t start = 0;
    while (start <= listing.size()) {
        // The last piece needs no semicolon: `find` then returns npos and the listing's size is
        // taken instead. The cut ignores quotes, so a frame name must not contain a semicolon.
        const std::size_t stop = std::min(listing.find(';', start), listing.size());
        const std::string text = trimmed(listing.substr(start, stop - start));
        start = stop + 1;
        if (text.empty()) continue;
        // A fresh call for each piece, so fields that its code does not read hold their defaults
        // and nothing is carried over from the piece before.
        LayoutCall call;
        if (readCall(text, call))
            calls.push_back(std::move(call));
        else
            GNLOG::LOG("Layout: unreadable call \"%s\" skipped", text.c_str());
    }
    return calls;
}

std::vector<LayoutListing> parseEach(std::initializer_list<const char*> listings) {
    std::vector<LayoutListing> parsed;
    // A text with unreadable calls still yields its listing, if a shorter one, so the index of a
    // listing matches the index of its text.
    for (const char* text : listings) parsed.push_back(parse(text));
    return parsed;
}

std::string format(const LayoutCall& c) {
    // Used by the codes that take the mark behind their id or letters; a cliff expresses the same
    // field as CL or CR.
    const std::string m = c.mirrored ? "m" : "";
    const std::string at = num(c.x) + "," + num(c.y);
    switch (c.code) {
    case LayoutCode::FlatGround: return "F " + at + "/" + num(c.w);
    case LayoutCode::GroundBlock: return "B" + std::to_string(c.id) + m + " " + at;
    case LayoutCode::Element: return "E" + std::to_string(c.id) + m + " " + at;
    case LayoutCode::ElementOfType: return "T" + std::to_string(c.id) + " " + at + "~" + num(c.w);
    case LayoutCode::CrawlingArea: return "H " + at + "/" + num(c.w);
    case LayoutCode::FlyingArea: return "Y " + at + "/" + num(c.w);
    case LayoutCode::DecorationArea: return "D " + at + "/" + num(c.w);
    case LayoutCode::DecorationAreaNoBranch: return "DN " + at + "/" + num(c.w);
    case LayoutCode::Building: return "bld " + num(c.x) + "/" + num(c.w);
    case LayoutCode::RoofSpan: return "roof" + std::to_string(c.id) + " " + num(c.x) + "/" + num(c.w);
    case LayoutCode::RoofJumpArea:
        return std::string("J") + (c.toRight ? ">" : "<") + (c.variant ? "!" : "") + " " + at + "/" + num(c.w);
    case LayoutCode::RoofLandingArea: return std::string(c.variant ? "L* " : "L ") + at + "/" + num(c.w);
    case LayoutCode::RoofEscapePoint: return std::string(c.variant ? "X* " : "X ") + at;
    case LayoutCode::ActionArea:
        // The three flags are written even when they equal the defaults, so the text does not rely
        // on them.
        return "A" + std::to_string(c.id) + " " + at + "," + num(c.w) + "," + num(c.h) + " (" + (c.flagA ? "t" : "f") +
               "," + (c.flagB ? "t" : "f") + "," + (c.oneShot ? "t" : "f") + ")";
    case LayoutCode::HuntCompletion: return "V" + std::to_string(c.id);
    // A line read from the "line" form is written as L too; its ">" keeps it from being read back
    // as a landing.
    case LayoutCode::DebugLine: return "L " + at + ">" + num(c.x2) + "," + num(c.y2);
    case LayoutCode::DecorationItem: return "DI" + m + " " + at + " \"" + c.frame + "\"";
    case LayoutCode::SceneryItem: return "SI" + std::to_string(c.id) + " " + at;
    case LayoutCode::TutorialStart: return "TS" + std::to_string(c.id);
    case LayoutCode::CrawlingHazard: return "K " + at;
    case LayoutCode::ShipAvoidArea: return "AV " + at + ">" + num(c.x2) + "," + num(c.y2);
    case LayoutCode::SpawnHole: return "P" + std::to_string(c.id) + " " + at;
    case LayoutCode::Cliff: return (c.mirrored ? "CL " : "CR ") + at;
    case LayoutCode::CirclingHazard: return "W " + at + "/" + num(c.w);
    case LayoutCode::HostileHazard: return "O " + at;
    case LayoutCode::BreakableSpawnObject: return "S" + std::to_string(c.id) + m + " " + at;
    case LayoutCode::TenHazards: return "N" + std::to_string(c.id);
    case LayoutCode::DockArea: return "DK " + at + "/" + num(c.w);
    case LayoutCode::HazardPair: return "JS " + at + "/" + num(c.w);
    case LayoutCode::JellyFishArea: return "J " + at + "/" + num(c.w);
    case LayoutCode::SharkArea: return "S " + at + "/" + num(c.w);
    case LayoutCode::BottomFishArea: return "BF " + at + "/" + num(c.w);
    case LayoutCode::JellyFish: return "JF " + at;
    case LayoutCode::WaterAreas: return "WA";
    case LayoutCode::Docks: return "DKS";
    }
    // Reached only by a value outside the enum. The switch has no default label, which lets a
    // compiler warn about a code without a case.
    return {};
}

std::string format(const LayoutListing& listing) {
    std::string text;
    for (const auto& call : listing) {
        // The separator goes between calls only; `parse` trims the blank behind it again.
        if (!text.empty()) text += "; ";
        text += format(call);
    }
    return text;
}

} // namespace LayoutNotation
