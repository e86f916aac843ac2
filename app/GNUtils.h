#pragma once

#include "app/EventListenerHandle.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/events/EventListener.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// Static helpers every subsystem uses: custom events and listeners, node switches, sprite and label factories,
// printf-style texts, splitting, and typed reads out of value maps. Game thread only.
class GNUtils {
public:
    GNUtils() = delete;

    // Payloads of the popups' custom events.
    struct IntIdInfo {
        int id = 0;
    };
    struct DoubleIntIdInfo {
        int firstId = 0;
        int secondId = 0;
    };
    // An explosion waiting to be drawn, in pixels; normal is false for a plutonium explosion.
    struct ExplosionInfo {
        float x = 0;
        float y = 0;
        bool normal = false;
    };

    // --- custom events and listeners ---------------------------------------------------------------------------
    // Every listener of the name runs before the call returns; the sender owns what userData points to.
    static void dispatchCustomEvent(const std::string& name, void* userData = nullptr);
    static EventListenerHandle
    addCustomEventListenerCallWithEventCustom(const std::string& name,
                                              std::function<void(engine::CustomEvent*)> callback);
    static EventListenerHandle addCustomEventListenerCallWithVoid(const std::string& name,
                                                                  std::function<void()> callback);
    // A touch or key listener made by the caller, bound to the node with scene-graph priority.
    static EventListenerHandle addEventListenerWithSceneGraphPriority(engine::EventListener* listener,
                                                                      engine::Node* node);
    static EventListenerHandle addEventListenerWithSceneGraphPriority(engine::EventListener* listener,
                                                                      const std::shared_ptr<engine::Node>& node);
    // Resumes (true) or pauses (false) the listeners bound to the node itself, not its children's.
    static void setUserInteractionEnabled(engine::Node* node, bool enabled);
    static void setUserInteractionEnabled(const std::shared_ptr<engine::Node>& node, bool enabled);

    // --- nodes --------------------------------------------------------------------------------------------------
    // The node, then its children recursively in child order.
    static void setCascadeOpacityEnabledForAllChildren(engine::Node* node, bool enabled);
    static void setCascadeOpacityEnabledForAllChildren(const std::shared_ptr<engine::Node>& node, bool enabled);
    static void setCascadeColorEnabledForAllChildren(engine::Node* node, bool enabled);
    static void setCascadeColorEnabledForAllChildren(const std::shared_ptr<engine::Node>& node, bool enabled);

    // --- sprites and labels -----------------------------------------------------------------------------------
    // Shared handles holding one engine reference each. A name that gives no sprite (strict mode) gives an empty
    // handle.
    static std::shared_ptr<engine::Sprite> createSprite();
    // From the image file when fromFile, else from the sprite frame; then position, anchor and scale.
    static std::shared_ptr<engine::Sprite> createSprite(const std::string& name, const engine::Vec2& position,
                                                        float scale, const engine::Vec2& anchor, bool fromFile);
    static std::shared_ptr<engine::Sprite> createSprite(const std::string& name, const engine::Vec2& position,
                                                        float scale, const engine::Vec2& anchor);
    static std::shared_ptr<engine::Sprite> createSprite(const std::string& name, const engine::Vec2& position,
                                                        float scale);
    static std::shared_ptr<engine::Sprite> createSprite(const std::string& name, const engine::Vec2& position);
    // At (0, 0), anchor (0.5, 0.5), scale 1.
    static std::shared_ptr<engine::Sprite> createSprite(const std::string& name);
    // The same, but a frameless sprite where the name gives none, so a layout keeps its node.
    static std::shared_ptr<engine::Sprite> createSpriteOrBlank(const std::string& name);
    // A system-font label (font name or file), no fixed dimensions, left and top alignment.
    static std::shared_ptr<engine::Label> createTTFLabel(const std::string& text, const std::string& font, float size);

    // --- texts --------------------------------------------------------------------------------------------------
    // printf into 2,048 bytes: at most 2,047 characters, cut beyond; empty when formatting fails.
    static std::string sprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
    template <typename Text, typename... Args,
              typename = std::enable_if_t<std::is_same<std::decay_t<Text>, std::string>::value>>
    static std::string sprintf(const Text& format, Args... args) {
        return sprintf(format.c_str(), args...);
    }
    // The same into 20,480 bytes.
    static std::string sprintf_long(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // A localised text with its integer placeholder filled: the first "%d", "%i" or "%1$d" becomes the number and
    // everything else, further "%" signs included, is copied as it stands. Localised texts come from outside and
    // are never used as printf formats.
    static std::string textWithNumber(const std::string& text, int number);
    // The pieces between separators, read as lines: an empty text gives none, a trailing separator no empty last
    // piece. Each piece is also printed on standard output.
    static std::vector<std::string> splitString(const std::string& text, char separator);
    // A value of an application/x-www-form-urlencoded body: all but the unreserved characters as %XX.
    static std::string formEncoded(const std::string& value);

    // --- value maps -------------------------------------------------------------------------------------------
    // A copy of the value under the key; a value of kind none when missing.
    static engine::Value getFromDictionary(const engine::ValueMap& map, const std::string& key);
    // Instances: int, double, bool, std::string, engine::ValueMap. A missing key or an unconvertible kind gives the
    // default; texts are read in the "LONG" form (the number after their first four characters).
    template <typename T>
    static T getValueFromDictionaryOrDefault(const engine::ValueMap& map, const std::string& key, T fallback);
    // An integer, or a text starting with exactly "LONG".
    static bool isValueIntCompatible(const engine::Value& value);
    // An integer's value, a text's number after its first four characters, else 0.
    static int getIntFromValue(const engine::Value& value);
};

template <> int GNUtils::getValueFromDictionaryOrDefault<int>(const engine::ValueMap&, const std::string&, int);
template <>
double GNUtils::getValueFromDictionaryOrDefault<double>(const engine::ValueMap&, const std::string&, double);
template <> bool GNUtils::getValueFromDictionaryOrDefault<bool>(const engine::ValueMap&, const std::string&, bool);
template <>
std::string GNUtils::getValueFromDictionaryOrDefault<std::string>(const engine::ValueMap&, const std::string&,
                                                                  std::string);
template <>
engine::ValueMap GNUtils::getValueFromDictionaryOrDefault<engine::ValueMap>(const engine::ValueMap&, const std::string&,
                                                                            engine::ValueMap);
