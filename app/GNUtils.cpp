/*
 * Wraps engine calls for events, nodes, sprites, labels, texts and value maps. Listeners are
 * registered through handles whose deleter undoes the registration, so a caller has to keep the
 * handle for as long as it wants events. The tree-wide setters share one recursive walk, and the
 * named sprite factories narrow down to a single full version. The typed map readers look a key up
 * first and convert by the stored kind afterwards; numbers saved as text all pass through the same
 * prefix reader, so they read alike everywhere.
 */
#include "app/GNUtils.h"

#include "app/Allocators.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>

using engine::Value;
using engine::ValueMap;

namespace {

engine::EventDispatcher& dispatcher() {
    return engine::Director::shared().eventDispatcher();
}

// The handle's own reference keeps the listener alive until it has been removed; a listener the dispatcher
// dropped already (its node went, the engine was reset) is only released.
struct ListenerRemover {
    // False until the handle is complete. Should building the shared pointer throw, the deleter
    // still runs, and unarmed it leaves alone a reference that was never taken.
    bool armed = false;
    void operator()(engine::EventListener* listener) const {
        if (!listener || !armed) return;
        // The dispatcher may have dropped the listener earlier, so removal depends on its own
        // registration state; the release below is due either way, as it pairs with the retain in
        // makeHandle.
        if (listener->isRegistered()) dispatcher().remove(listener);
        listener->release();
    }
};

// The handle exists before the listener is registered, so no listener stays registered without one.
EventListenerHandle makeHandle(engine::EventListener* listener) {
    EventListenerHandle handle(listener, ListenerRemover{false});
    // Arming and retaining belong together: armed without the retain, the deleter would give back
    // a reference it does not own; retained without arming, the listener would never be released.
    std::get_deleter<ListenerRemover>(handle)->armed = true;
    listener->retain();
    return handle;
}

// Saved and cloud texts in the "LONG" form: the first four characters are dropped whatever they are and the rest
// is read the C way (leading space, a sign, digits up to the first non-digit). Short or malformed text has no
// digits and reads 0; a number beyond 32 bits keeps its low 32 bits.
int numberAfterPrefix(const std::string& text) {
    // With fewer than four characters the offset below would point past the terminator. Exactly
    // four leave an empty rest, which reads 0.
    if (text.size() < 4) return 0;
    const long long number = std::strtoll(text.c_str() + 4, nullptr, 10);
    // "LONG42" gives 42. "LONG4294967301" is 2^32 + 5 and gives 5.
    return static_cast<int>(static_cast<unsigned long long>(number) & 0xFFFFFFFFull);
}

// Truncation toward zero; values beyond the int range (and NaN) from outside data stay defined.
int truncateToInt(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it, as it
    // is for values outside the int range. In range, 2.9 gives 2 and -2.9 gives -2.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Returns a pointer into the map, or null for a missing key, so callers can tell "absent" from a
// stored value without copying. It must not outlive the entry.
const Value* find(const ValueMap& map, const std::string& key) {
    auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

std::string formatInto(std::size_t capacity, const char* format, va_list arguments) {
    std::string buffer(capacity, '\0');
    const int written = std::vsnprintf(&buffer[0], capacity, format, arguments);
    // vsnprintf returns the length the whole text would need, not what it stored. With capacity
    // 2048 a text of 3000 bytes is therefore cut to 2047, the last byte being the terminator's; a
    // negative result is a formatting error and gives an empty text.
    if (written < 0) return {};
    buffer.resize(std::min(static_cast<std::size_t>(written), capacity - 1));
    return buffer;
}

template <typename Walk> void walkTree(engine::Node* node, const Walk& apply) {
    if (!node) return;
    // The node comes before its children, so the start node is changed too and children that the
    // callback adds to it are still visited.
    apply(node);
    // A copy of the child list, each child held meanwhile: the walk survives changes of the tree.
    const std::vector<engine::Node*> children = node->children();
    for (engine::Node* child : children) {
        engine::RefGuard hold(child);
        walkTree(child, apply);
    }
}

} // namespace

// --- custom events and listeners ---------------------------------------------------------------------------------

void GNUtils::dispatchCustomEvent(const std::string& name, void* userData) {
    dispatcher().dispatch(name, userData);
}

// Dropping the returned handle ends the listening at once, because its last copy removes the
// listener from the dispatcher.
EventListenerHandle
GNUtils::addCustomEventListenerCallWithEventCustom(const std::string& name,
                                                   std::function<void(engine::CustomEvent*)> callback) {
    engine::CustomListener* listener = engine::CustomListener::create(name, std::move(callback));
    EventListenerHandle handle = makeHandle(listener);
    dispatcher().addCustomListener(listener);
    return handle;
}

EventListenerHandle GNUtils::addCustomEventListenerCallWithVoid(const std::string& name,
                                                                std::function<void()> callback) {
    // The wrapper discards the event, so user data sent with it is not available to this kind of
    // callback. The callback must not be empty: calling an empty std::function throws.
    return addCustomEventListenerCallWithEventCustom(
        name, [callback = std::move(callback)](engine::CustomEvent*) { callback(); });
}

EventListenerHandle GNUtils::addEventListenerWithSceneGraphPriority(engine::EventListener* listener,
                                                                    engine::Node* node) {
    // Without a listener there is nothing to own, and the caller gets an empty handle.
    if (!listener) return {};
    EventListenerHandle handle = makeHandle(listener);
    dispatcher().addNodeListener(listener, node);
    return handle;
}

EventListenerHandle GNUtils::addEventListenerWithSceneGraphPriority(engine::EventListener* listener,
                                                                    const std::shared_ptr<engine::Node>& node) {
    // The handle holds the listener only; this overload takes no share in the node's lifetime.
    return addEventListenerWithSceneGraphPriority(listener, node.get());
}

void GNUtils::setUserInteractionEnabled(engine::Node* node, bool enabled) {
    if (!node) return;
    if (enabled) {
        dispatcher().resumeNodeListeners(node);
    } else {
        dispatcher().pauseNodeListeners(node);
    }
}

void GNUtils::setUserInteractionEnabled(const std::shared_ptr<engine::Node>& node, bool enabled) {
    setUserInteractionEnabled(node.get(), enabled);
}

// --- nodes -------------------------------------------------------------------------------------------------------

void GNUtils::setCascadeOpacityEnabledForAllChildren(engine::Node* node, bool enabled) {
    // Reaches the nodes present at the time of the call. A child added later keeps its own setting
    // until this is called again.
    walkTree(node, [enabled](engine::Node* each) { each->setOpacityCascades(enabled); });
}

void GNUtils::setCascadeOpacityEnabledForAllChildren(const std::shared_ptr<engine::Node>& node, bool enabled) {
    setCascadeOpacityEnabledForAllChildren(node.get(), enabled);
}

void GNUtils::setCascadeColorEnabledForAllChildren(engine::Node* node, bool enabled) {
    walkTree(node, [enabled](engine::Node* each) { each->setColourCascades(enabled); });
}

void GNUtils::setCascadeColorEnabledForAllChildren(const std::shared_ptr<engine::Node>& node, bool enabled) {
    setCascadeColorEnabledForAllChildren(node.get(), enabled);
}

// --- sprites and labels -----------------------------------------------------------------------------------------

std::shared_ptr<engine::Sprite> GNUtils::createSprite() {
    return gn_vantic_allocator<engine::Sprite>::wrap(engine::Sprite::create());
}

std::shared_ptr<engine::Sprite> GNUtils::createSprite(const std::string& name, const engine::Vec2& position,
                                                      float scale, const engine::Vec2& anchor, bool fromFile) {
    // The flag decides how the name is read: as a picture file, or as the name of a sprite frame.
    engine::Sprite* sprite =
        fromFile ? engine::Sprite::createWithFile(name) : engine::Sprite::createWithFrameName(name);
    auto handle = gn_vantic_allocator<engine::Sprite>::wrap(sprite);
    // An empty handle goes back to the caller before the setters below would dereference it, so
    // callers have to check for it.
    if (!handle) return handle;
    handle->setPosition(position);
    handle->setAnchorPoint(anchor);
    handle->setScale(scale);
    return handle;
}

std::shared_ptr<engine::Sprite> GNUtils::createSprite(const std::string& name, const engine::Vec2& position,
                                                      float scale, const engine::Vec2& anchor) {
    // The shorter overloads all pass false, so their names are always frame names; a picture file
    // needs the full version.
    return createSprite(name, position, scale, anchor, false);
}

std::shared_ptr<engine::Sprite> GNUtils::createSprite(const std::string& name, const engine::Vec2& position,
                                                      float scale) {
    // The default anchor is the middle of the sprite, so the position names its centre.
    return createSprite(name, position, scale, engine::Vec2(0.5f, 0.5f), false);
}

std::shared_ptr<engine::Sprite> GNUtils::createSprite(const std::string& name, const engine::Vec2& position) {
    return createSprite(name, position, 1.0f, engine::Vec2(0.5f, 0.5f), false);
}

std::shared_ptr<engine::Sprite> GNUtils::createSprite(const std::string& name) {
    return createSprite(name, engine::Vec2(0, 0), 1.0f, engine::Vec2(0.5f, 0.5f), false);
}

std::shared_ptr<engine::Sprite> GNUtils::createSpriteOrBlank(const std::string& name) {
    std::shared_ptr<engine::Sprite> sprite = createSprite(name);
    // Callers that go on to use the sprite get an empty one to work with when the name yields
    // none, instead of the empty handle from createSprite.
    return sprite ? sprite : createSprite();
}

std::shared_ptr<engine::Label> GNUtils::createTTFLabel(const std::string& text, const std::string& font, float size) {
    return gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithSystemFont(
        text, font, size, engine::Size(), engine::TextHAlign::Left, engine::TextVAlign::Top));
}

// --- texts -------------------------------------------------------------------------------------------------------

std::string GNUtils::sprintf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Holds at most 2047 bytes; longer texts are cut without notice and belong in sprintf_long. As
    // with any C variadic call, arguments must match the format, and a std::string has to go in as
    // c_str().
    std::string text = formatInto(2048, format, arguments);
    va_end(arguments);
    return text;
}

std::string GNUtils::sprintf_long(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // The same path with room for 20479 bytes.
    std::string text = formatInto(20480, format, arguments);
    va_end(arguments);
    return text;
}

std::string GNUtils::textWithNumber(const std::string& text, int number) {
    // The text never serves as a printf format, so other percent signs stay literal. In "50% of
    // %d" with 7, the first sign matches no placeholder, the search resumes one character on, and
    // the result is "50% of 7".
    for (std::size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 1)) {
        std::size_t length = 0;
        if (text.compare(i, 2, "%d") == 0 || text.compare(i, 2, "%i") == 0)
            length = 2;
        else if (text.compare(i, 4, "%1$d") == 0)
            length = 4;
        // Returning here replaces the first placeholder only: "%d/%d" with 3 becomes "3/%d".
        if (length) return text.substr(0, i) + std::to_string(number) + text.substr(i + length);
    }
    return text;
}

std::string GNUtils::formEncoded(const std::string& value) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Works on bytes, so a UTF-8 "é" becomes "%C3%A9", and a space becomes "%20" rather than "+".
    // The unsigned type matters: a negative char would index outside the digit table.
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0f];
        }
    }
    return out;
}

std::vector<std::string> GNUtils::splitString(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    std::string piece;
    // Empty pieces between separators are kept, but a separator at the end adds none: "a,,b,"
    // gives "a", "" and "b". An empty text gives no pieces.
    while (std::getline(stream, piece, separator)) {
        std::cout << piece << '\n';
        pieces.push_back(piece);
    }
    return pieces;
}

// --- value maps --------------------------------------------------------------------------------------------------

Value GNUtils::getFromDictionary(const ValueMap& map, const std::string& key) {
    // A missing key gives a default Value, so a caller that must tell it from a stored empty one
    // cannot do so here.
    const Value* value = find(map, key);
    return value ? *value : Value();
}

// The fallback covers a missing key and kinds with no number in them, such as maps. A text is
// never answered with the fallback: "abc" gives 0 even when the fallback is 7.
template <>
int GNUtils::getValueFromDictionaryOrDefault<int>(const ValueMap& map, const std::string& key, int fallback) {
    const Value* value = find(map, key);
    if (!value) return fallback;
    switch (value->kind()) {
    case Value::Kind::Integer:
        return value->toInt();
    case Value::Kind::Float:
        return truncateToInt(value->toFloat());
    case Value::Kind::Double:
        return truncateToInt(value->toDouble());
    case Value::Kind::Boolean:
        return value->toBool() ? 1 : 0;
    case Value::Kind::String:
        return numberAfterPrefix(value->toString());
    default:
        return fallback;
    }
}

template <>
double GNUtils::getValueFromDictionaryOrDefault<double>(const ValueMap& map, const std::string& key, double fallback) {
    const Value* value = find(map, key);
    if (!value) return fallback;
    switch (value->kind()) {
    case Value::Kind::Integer:
        return value->toInt();
    case Value::Kind::Float:
        return value->toFloat();
    case Value::Kind::Double:
        return value->toDouble();
    case Value::Kind::Boolean:
        return value->toBool() ? 1.0 : 0.0;
    case Value::Kind::String:
        // Texts hold whole numbers only, here too: the reader stops at the point, so "LONG2.5"
        // gives 2.0.
        return numberAfterPrefix(value->toString());
    default:
        return fallback;
    }
}

template <>
bool GNUtils::getValueFromDictionaryOrDefault<bool>(const ValueMap& map, const std::string& key, bool fallback) {
    const Value* value = find(map, key);
    if (!value) return fallback;
    switch (value->kind()) {
    case Value::Kind::Integer:
        return value->toInt() != 0;
    case Value::Kind::Float:
        return value->toFloat() != 0;
    case Value::Kind::Double:
        return value->toDouble() != 0;
    case Value::Kind::Boolean:
        return value->toBool();
    case Value::Kind::String:
        // A text counts by its number, not its wording: "LONG1" is true and "LONG0" false, and
        // "true" has nothing after its fourth character and so reads false.
        return numberAfterPrefix(value->toString()) != 0;
    default:
        return fallback;
    }
}

template <>
std::string GNUtils::getValueFromDictionaryOrDefault<std::string>(const ValueMap& map, const std::string& key,
                                                                  std::string fallback) {
    const Value* value = find(map, key);
    // Strict on the kind, unlike the numeric readers: a stored number is not turned into text but
    // gives the fallback.
    if (!value || value->kind() != Value::Kind::String) return fallback;
    return value->toString();
}

template <>
ValueMap GNUtils::getValueFromDictionaryOrDefault<ValueMap>(const ValueMap& map, const std::string& key,
                                                            ValueMap fallback) {
    const Value* value = find(map, key);
    if (!value || value->kind() != Value::Kind::Map) return fallback;
    // The caller gets a copy, so changing it does not alter the nested map that is stored.
    return value->map();
}

bool GNUtils::isValueIntCompatible(const Value& value) {
    if (value.kind() == Value::Kind::Integer) return true;
    if (value.kind() != Value::Kind::String) return false;
    const std::string text = value.toString();
    // Stricter than the reader, which skips any four characters: "SAVE12" is refused here although
    // getIntFromValue would read 12 from it. "LONG" alone passes and reads 0.
    return text.size() >= 4 && text.compare(0, 4, "LONG") == 0;
}

int GNUtils::getIntFromValue(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Integer:
        return value.toInt();
    case Value::Kind::String:
        return numberAfterPrefix(value.toString());
    // Floats, doubles and booleans end here as 0, whereas the int map reader converts them: a
    // stored 5.7 gives 0 here and 5 there.
    default:
        return 0;
    }
}
