/*
 * Turns property-list atlases into named frames and answers lookups by name. loadAtlas parses the
 * whole file into FrameSpec records first, then finds the texture, scales the records to points
 * and stores the frames. The cache holds one reference for each name a frame is stored under, and
 * the pointers it hands out are borrowed. Placeholders live in a map of their own, which lookups
 * reach only after the real frames have been searched.
 */
#include "engine/nodes/FrameCache.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/nodes/Frame.h"
#include "engine/nodes/PropertyListReader.h"
#include "engine/nodes/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One parsed atlas entry, still in the file's units; loadAtlas divides by the content scale later.
struct FrameSpec {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
    std::vector<std::string> aliases;
};

// Gives a reference into the map, or the shared null value for a missing key, so callers can chain
// reads without testing first. The map must outlive the reference.
const Value& entry(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

bool readRect(const Value& v, Rect& rect) {
    float n[4];
    // A missing rectangle fails here, unlike a missing point or size; on failure rect is left
    // untouched.
    if (v.kind() != Value::Kind::String || !readNumbers(v.toString(), n, 4)) return false;
    rect = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool readPoint(const Value& v, Vec2& point) {
    // Absence counts as success and leaves the caller's default in place.
    if (v.isNull()) return true; // optional
    float n[2];
    if (v.kind() != Value::Kind::String || !readNumbers(v.toString(), n, 2)) return false;
    point = Vec2(n[0], n[1]);
    return true;
}

bool readSize(const Value& v, Size& size) {
    if (v.isNull()) return true; // optional
    float n[2];
    if (v.kind() != Value::Kind::String || !readNumbers(v.toString(), n, 2)) return false;
    size = Size(n[0], n[1]);
    return true;
}

bool finite(float v) {
    return std::isfinite(v);
}

// One frame entry in any of the atlas formats (0: numbers; 1 and 2: "frame" texts; 3: "textureRect" texts;
// -1: not stated).
bool readFrame(const std::string& name, const ValueMap& d, int format, FrameSpec& spec, std::string& error) {
    spec.name = name;
    bool ok = true;
    // Without a stated format the keys tell.
    if (format < 0) format = d.count("textureRect") ? 3 : d.count("frame") ? 2 : 0;
    if (format == 0) {
        // Only the two sides are required in this format.
        ok = d.count("width") && d.count("height");
        spec.rect = Rect(entry(d, "x").toFloat(), entry(d, "y").toFloat(), entry(d, "width").toFloat(),
                         entry(d, "height").toFloat());
        spec.offset = Vec2(entry(d, "offsetX").toFloat(), entry(d, "offsetY").toFloat());
        spec.original =
            Size(std::fabs(entry(d, "originalWidth").toFloat()), std::fabs(entry(d, "originalHeight").toFloat()));
    } else if (format == 3) {
        // Evaluation stops at the first unreadable text, and ok then rejects the frame below.
        ok = readRect(entry(d, "textureRect"), spec.rect) && readPoint(entry(d, "spriteOffset"), spec.offset) &&
             readSize(entry(d, "spriteSourceSize"), spec.original);
        spec.rotated = entry(d, "textureRotated").toBool();
        for (const Value& alias : entry(d, "aliases").list())
            if (alias.kind() == Value::Kind::String) spec.aliases.push_back(alias.toString());
    } else {
        ok = readRect(entry(d, "frame"), spec.rect) && readPoint(entry(d, "offset"), spec.offset) &&
             readSize(entry(d, "sourceSize"), spec.original);
        spec.rotated = entry(d, "rotated").toBool();
    }
    const Rect& r = spec.rect;
    // The finite tests are needed because NaN passes every "less than zero" comparison. A zero
    // width or height is accepted.
    if (!ok || !finite(r.origin.x) || !finite(r.origin.y) || !finite(r.size.width) || !finite(r.size.height) ||
        r.size.width < 0 || r.size.height < 0 || r.origin.x < 0 || r.origin.y < 0) {
        error = "frame \"" + name + "\" has no valid rectangle";
        return false;
    }
    // Either side missing or not positive discards both: an original of 0 by 40 on a 30 by 20
    // rectangle becomes 30 by 20.
    if (spec.original.width <= 0 || spec.original.height <= 0) spec.original = r.size;
    return true;
}

std::string folderOf(const std::string& path) {
    // The slash is kept so a file name can be appended directly: "ui/menu.plist" gives "ui/", and
    // "menu.plist" gives an empty text.
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

FrameCache& FrameCache::shared() {
    static FrameCache cache;
    return cache;
}

FrameCache::FrameCache() {
    // Registers the purge of frames and then textures with the director.
    TextureCache::shared();
}

FrameCache::~FrameCache() {
    // The director may already be gone at exit; the frames are released either way.
    for (auto& e : _frames)
        e.second->release();
    for (auto& e : _placeholders)
        e.second->release();
}

void FrameCache::put(const std::string& name, Frame* frame) {
    // Retain comes before the release below, so putting the same frame under its own name again
    // cannot destroy it in between.
    frame->retain();
    auto it = _frames.find(name);
    if (it != _frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        _frames[name] = frame;
    }
}

bool FrameCache::loadAtlas(const std::string& plist) {
    // Atlases are remembered by the text passed in, not by the resolved path, so removeAtlas needs
    // the same spelling.
    if (hasAtlas(plist)) return true;
    std::string path = Files::shared().resolve(plist);
    if (path.empty()) {
        Log::write(LogPriority::Error, "engine", "atlas \"" + plist + "\" not found");
        return false;
    }
    ValueMap root;
    std::string error;
    if (!readPropertyList(Files::shared().readText(path), root, error)) {
        Log::write(LogPriority::Error, "engine", "atlas \"" + plist + "\" is malformed: " + error);
        return false;
    }
    const Value& frames = entry(root, "frames");
    if (frames.kind() != Value::Kind::Map) {
        Log::write(LogPriority::Error, "engine", "atlas \"" + plist + "\" is malformed: no frames dict");
        return false;
    }
    const ValueMap& metadata = entry(root, "metadata").map();
    // -1 stands for a missing format and makes readFrame choose by the keys it finds.
    int format = entry(metadata, "format").isNull() ? -1 : entry(metadata, "format").toInt();
    if (format < -1 || format > 3) {
        Log::write(LogPriority::Error, "engine",
                   "atlas \"" + plist + "\" is malformed: unknown format " + std::to_string(format));
        return false;
    }

    // Read every frame before adding any: a broken atlas adds nothing.
    std::vector<FrameSpec> specs;
    for (const auto& item : frames.map()) {
        if (item.second.kind() != Value::Kind::Map) {
            Log::write(LogPriority::Error, "engine",
                       "atlas \"" + plist + "\" is malformed: frame \"" + item.first + "\" is not a dict");
            return false;
        }
        FrameSpec spec;
        if (!readFrame(item.first, item.second.map(), format, spec, error)) {
            Log::write(LogPriority::Error, "engine", "atlas \"" + plist + "\" is malformed: " + error);
            return false;
        }
        specs.push_back(std::move(spec));
    }

    // The image name comes from realTextureFileName, then textureFileName, then the atlas's own
    // name.
    std::string image = entry(metadata, "realTextureFileName").toString();
    if (image.empty()) image = entry(metadata, "textureFileName").toString();
    if (image.empty()) {
        image = plist;
        auto dot = image.rfind('.');
        // The dot counts only in the last path part: "ui/menu.plist" becomes "ui/menu.png", while
        // "ui.v2/menu" loses nothing and becomes "ui.v2/menu.png".
        if (dot != std::string::npos && image.find('/', dot) == std::string::npos) image.erase(dot);
        image += ".png";
    } else {
        // A stated image name is relative to the atlas's folder: "sheet.png" in "ui/menu.plist"
        // means "ui/sheet.png".
        image = folderOf(plist) + image;
    }
    Size textureSize;
    // The result is ignored on purpose of the fallback: without a readable size, textureSize keeps
    // its default.
    readSize(entry(metadata, "size"), textureSize);
    Texture* texture = TextureCache::shared().loadOrDescribe(image, textureSize);

    float scale = Director::shared().contentScaleFactor();
    // Written as a negation so that NaN also falls back to 1. At a scale of 2, a 128 by 64
    // rectangle becomes 64 by 32 points.
    if (!(scale > 0)) scale = 1;
    for (const FrameSpec& spec : specs) {
        Rect rect(spec.rect.origin / scale, spec.rect.size / scale);
        Frame* frame =
            Frame::create(spec.name, texture, rect, spec.rotated, spec.offset / scale, spec.original / scale);
        // removeAtlas and purgeUnused find a frame's origin through this field, so it holds the
        // same text as _atlases.
        frame->_atlas = plist;
        put(spec.name, frame);
        // An alias is a second name for the same Frame object, with its own reference.
        for (const std::string& alias : spec.aliases)
            put(alias, frame);
    }
    // Recorded last, so a load that failed above can be tried again.
    _atlases.insert(plist);
    return true;
}

void FrameCache::removeAtlas(const std::string& plist) {
    for (auto it = _frames.begin(); it != _frames.end();) {
        // Goes by the origin of the frame now stored, so a name since taken over by another atlas
        // stays. Aliases share the frame and go with it.
        if (it->second->atlas() == plist) {
            it->second->release();
            it = _frames.erase(it);
        } else {
            ++it;
        }
    }
    _atlases.erase(plist);
}

void FrameCache::clear() {
    // The map is moved aside before the releases, so the cache is already empty while they run.
    // Placeholders and the missing list stay; reset drops those too.
    auto frames = std::move(_frames);
    _frames.clear();
    _atlases.clear();
    for (auto& e : frames)
        e.second->release();
}

void FrameCache::removeFrame(const std::string& name) {
    auto it = _frames.find(name);
    if (it == _frames.end()) return;
    it->second->release();
    _frames.erase(it);
}

int FrameCache::purgeUnused() {
    int purged = 0;
    std::set<std::string> touched;
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 means that the cache's own reference is the last one.
        if (it->second->referenceCount() == 1) {
            if (!it->second->atlas().empty()) touched.insert(it->second->atlas());
            it->second->release();
            it = _frames.erase(it);
            ++purged;
        } else {
            ++it;
        }
    }
    // An atlas that lost frames loads again when asked.
    for (const auto& atlas : touched)
        _atlases.erase(atlas);
    return purged;
}

Frame* FrameCache::find(const std::string& name) {
    auto it = _frames.find(name);
    if (it != _frames.end()) return it->second;
    Size described;
    // Strict mode is tested first, so described art counts as missing there.
    if (_strict || !TextureCache::shared().describedSize(name, described)) return nullptr;
    return placeholder(name);
}

Frame* FrameCache::frame(const std::string& name) {
    auto it = _frames.find(name);
    if (it != _frames.end()) return it->second;
    // The set admits a name once, which keeps the list free of repeats and in order of first
    // request. This happens before the mode is looked at, so both modes record misses.
    if (_missingSet.insert(name).second) _missing.push_back(name);
    if (_strict) {
        Log::write(LogPriority::Error, "engine", "sprite frame \"" + name + "\" not found");
        return nullptr;
    }
    return placeholder(name);
}

Frame* FrameCache::placeholder(const std::string& name) {
    auto it = _placeholders.find(name);
    // Placeholders stay out of _frames, so size and names do not count them and a real frame added
    // later wins the next lookup.
    if (it != _placeholders.end()) return it->second;
    Log::write(LogPriority::Warn, "engine", "sprite frame \"" + name + "\" not found; using a placeholder");
    // An image whose size was described stands in at that size, so that layouts built from it look right.
    Size size(kPlaceholderSize, kPlaceholderSize);
    TextureCache::shared().describedSize(name, size);
    Frame* made = Frame::create(name, nullptr, Rect(0, 0, size.width, size.height));
    made->_placeholder = true;
    // Frame::create returns an autoreleased object; this reference is the one the map owns.
    made->retain();
    _placeholders[name] = made;
    return made;
}

void FrameCache::addFrame(Frame* frame, const std::string& name) {
    if (frame) put(name, frame);
}

Frame* FrameCache::registerFrame(const std::string& name, const Size& size, const std::string& atlas) {
    Frame* frame = Frame::create(name, nullptr, Rect(0, 0, size.width, size.height));
    frame->_atlas = atlas;
    // Only the frame carries the atlas name; hasAtlas does not report it. removeAtlas with that
    // name still drops the frame.
    put(name, frame);
    return frame;
}

std::vector<std::string> FrameCache::names() const {
    std::vector<std::string> result;
    for (const auto& e : _frames)
        result.push_back(e.first);
    return result;
}

void FrameCache::reset() {
    clear();
    auto placeholders = std::move(_placeholders);
    _placeholders.clear();
    for (auto& e : placeholders)
        e.second->release();
    // The list and its set must be emptied together, or a name left in the set would never be
    // listed again.
    _missing.clear();
    _missingSet.clear();
    _strict = false;
}

} // namespace engine
