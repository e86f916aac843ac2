#pragma once

#include "engine/base/Types.h"

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Frame;

// Sprite frames by name, from property-list atlases ("name.plist", found through the search paths) or added by
// code. A lookup of a missing name gives, in lenient mode, a placeholder frame of kPlaceholderSize (logged once per
// name); in strict mode nothing. Every missing name asked for is remembered. Art whose size was described
// (TextureCache::describe: art a device ships that is absent here) is, in lenient mode, found by every lookup, as
// a placeholder of the described size, so code that asks whether a frame exists builds what a device builds.
class FrameCache {
public:
    static constexpr float kPlaceholderSize = 64;

    static FrameCache& shared();

    // Adds the atlas's frames (a frame of the same name is replaced); loading an atlas again does nothing.
    // A missing or malformed atlas is logged and adds nothing.
    bool loadAtlas(const std::string& plist);
    bool hasAtlas(const std::string& plist) const { return _atlases.count(plist) > 0; }
    // Drops the frames that came from the atlas.
    void removeAtlas(const std::string& plist);
    // Drops every frame and atlas.
    void clear();
    void removeFrame(const std::string& name);
    // Drops frames nobody else holds; returns how many went.
    int purgeUnused();

    // The frame, or as the mode says when missing.
    Frame* frame(const std::string& name);
    // The frame when it exists (in lenient mode also a described one's placeholder); else null, nothing logged or
    // remembered.
    Frame* find(const std::string& name);
    bool has(const std::string& name) { return find(name) != nullptr; }
    void addFrame(Frame* frame, const std::string& name);
    // A frame of a chosen size without a texture (tests, and stand-ins for images that are not shipped).
    Frame* registerFrame(const std::string& name, const Size& size, const std::string& atlas = std::string());

    void setStrict(bool strict) { _strict = strict; }
    bool strict() const { return _strict; }
    // Names asked for and missing, in order of the first request.
    const std::vector<std::string>& missingNames() const { return _missing; }
    std::size_t size() const { return _frames.size(); }
    // Names in order, for inspection.
    std::vector<std::string> names() const;

    // Everything back to a fresh cache: frames, atlases, placeholders, the missing list, lenient mode.
    void reset();

    FrameCache();
    ~FrameCache();
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

private:
    void put(const std::string& name, Frame* frame);
    // The placeholder standing in for the name, made (and logged) on the first request.
    Frame* placeholder(const std::string& name);

    std::map<std::string, Frame*> _frames;
    std::unordered_map<std::string, Frame*> _placeholders;
    std::set<std::string> _atlases;
    std::vector<std::string> _missing;
    std::unordered_set<std::string> _missingSet; // _missing's names, for the lookup on every miss
    bool _strict = false;
};

} // namespace engine
