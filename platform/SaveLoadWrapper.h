#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace gn {

// The one way the game persists state: value maps stored under fixed names as property-list text on the Java
// side, with a file copy in the writable folder on every 10th write of a name (or only the file).
//
// Nothing stored is lost unread: a text or file that does not read is kept aside as NAME.damaged in the writable
// folder, and every file-only write first keeps the file it replaces as NAME.previous, which a load falls back to.
// A name written with `keepLastText` also keeps the text it last gave the Java side as NAME.kept, read when the
// Java side's text is missing or damaged.
class SaveLoadWrapper {
public:
    // Where a load found its map and what it met on the way, for the caller's log.
    struct LoadNotes {
        // In load order.
        enum class Source { None, Preloaded, AdditionalPreloaded, KeptFile, File, PreviousFile };
        Source source = Source::None;
        // Why a stored copy did not read (empty when all did), and the kept-aside copy's path.
        std::string problem;
        std::string keptAs;
        // "integer" elements beyond 32 bits, each read as the nearest 32-bit value.
        int clampedIntegers = 0;
    };

    // First hit of: the preloaded map, the additionally preloaded map, the kept copy, the file copy, the previous
    // file copy; empty when none exists.
    static engine::ValueMap loadDictionary(const std::string& name, LoadNotes* notes = nullptr);
    // The first copy after `after` in load order that reads as a dictionary with entries, for the values that the
    // one read lacks; empty when none does. Leaves every copy in place.
    static engine::ValueMap loadEarlierCopy(const std::string& name, LoadNotes::Source after,
                                            LoadNotes::Source* found = nullptr);
    // The copy read from `source` holds no progress although it was stored (an empty dictionary, say): it is kept
    // as NAME.damaged and forgotten, so that the next load reads the one after it. The kept copy's path.
    static std::string setAside(const std::string& name, LoadNotes::Source source);
    static void writeDictionary(engine::ValueMap map, const std::string& name, bool fileOnly, bool keepLastText = false);
    // Forgets the name everywhere, its previous and kept copies too; kept-aside copies stay.
    static void clearData(const std::string& name);
    // Each answer sends "DICTIONARY_PRELOADED", also when nothing could be kept.
    static void preloadDictionary(std::string name);
    static void preloadAdditionalDictionary(std::string name);
    // True from a preload of the name until its answer: a load now would miss what the Java side holds.
    static bool isPreloadPending(const std::string& name);
    // Keeps what is stored under the name (the preloaded text's map, else the file) as NAME.damaged, before a
    // caller that found it wanting writes over it. The kept copy's path; empty when nothing is stored.
    static std::string keepAside(const std::string& name);

    // Frame writes: while a frame's updates run (from holdFrameWrites to the end of the frame's actions), an owner
    // may hold a file-only name's write back and write it once when the frame's work is done; the kept copy of a
    // name written then is held too (the Java side still gets every save), and its last text written once. Every
    // read, clear or keep-aside of a held name, and writeHeld, write it first; a kill loses at most the frame in
    // progress.
    using HeldWriter = void (*)();
    static void holdFrameWrites();
    static bool isHoldingFrameWrites() { return _holdingFrameWrites; }
    // The owner's writer runs once at the next write point, however often the name is held until then.
    static void holdWrite(const std::string& name, HeldWriter writer);
    static bool isWriteHeld(const std::string& name);
    static void writeHeld(const std::string& name);
    static void writeHeld();

    static std::string damagedCopyName(const std::string& name) { return name + ".damaged"; }
    static std::string previousCopyName(const std::string& name) { return name + ".previous"; }
    static std::string keptCopyName(const std::string& name) { return name + ".kept"; }

    // Tests only: forgets the preloaded maps, the write counters and the pending preloads.
    static void resetForTesting();

private:
    static std::string _filePath(const std::string& name);
    static void _logFileCopyKept(const std::string& name);
    static void _writeKeptCopy(const std::string& name, const std::string& text);
    static void _holdKeptCopy(const std::string& name, std::string&& text);
    static bool _readFile(const std::string& file, engine::ValueMap& map, LoadNotes& notes);
    static std::string _sourcePath(const std::string& name, LoadNotes::Source source);
    // The map of the Java side's texts that a source names; null for the file copies.
    static std::unordered_map<std::string, engine::ValueMap>* _preloadedMapsOf(LoadNotes::Source source);
    static void _keepAnswer(std::unordered_map<std::string, engine::ValueMap>& into, const std::string& name,
                            bool success, const std::string& text);
    static void _preloadAnswered(const std::string& name);

    static std::unordered_map<std::string, engine::ValueMap> _preloadedDictionaries;
    static std::unordered_map<std::string, engine::ValueMap> _additionalPreloadedDictionaries;
    static std::unordered_map<std::string, int32_t> _backupCounterMap;
    // Outstanding preloads per name.
    static std::unordered_map<std::string, int> _pendingPreloads;
    // Why the Java side's text of a name did not read, until the name is cleared or read well again.
    static std::unordered_map<std::string, LoadNotes> _unreadableAnswers;
    static void _frameWorkDone();
    // A file-only name's writer, or (no writer) the kept copy's last text.
    struct HeldWrite {
        std::string name;
        HeldWriter writer;
        std::string keptText;
    };
    static std::vector<HeldWrite> _heldWrites;
    static bool _holdingFrameWrites;
    // Names whose file was kept aside as found wanting and is still in place until the next write.
    static std::unordered_set<std::string> _keptAsideFiles;
};

} // namespace gn
