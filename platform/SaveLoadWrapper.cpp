/*
 * Stores named dictionaries as property-list text and picks the first usable copy when one is
 * loaded. A write goes either to a file alone or to the Java side, which is backed by a periodic
 * file copy and, on request, a kept copy of the latest text. Loading looks at the preloaded
 * answers first and then at the kept, main and previous files, so a preload must be answered
 * before its text counts. Writes can be held until the frame's work is done, and functions that
 * read or move a name's copies flush its held write first.
 */
#include "platform/SaveLoadWrapper.h"

#include "app/ResetRegistry.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/Files.h"
#include "platform/GNLOG.h"
#include "platform/JNISavedDictionaries.h"
#include "platform/PropertyListText.h"

namespace gn {

// Filled from preload answers by _keepAnswer. Loads return copies, so changing a loaded map does
// not change the entry.
std::unordered_map<std::string, engine::ValueMap> SaveLoadWrapper::_preloadedDictionaries;
std::unordered_map<std::string, engine::ValueMap> SaveLoadWrapper::_additionalPreloadedDictionaries;
// Counts writes per name towards the next file copy. It lives in memory only, so each run starts
// counting afresh.
std::unordered_map<std::string, int32_t> SaveLoadWrapper::_backupCounterMap;
// Unanswered requests per name, both kinds of preload counted together.
std::unordered_map<std::string, int> SaveLoadWrapper::_pendingPreloads;
// Why the last answer for a name could not be read; loadDictionary starts its notes from this.
std::unordered_map<std::string, SaveLoadWrapper::LoadNotes> SaveLoadWrapper::_unreadableAnswers;
// Names whose main file keepAside found wanting but left in place.
std::unordered_set<std::string> SaveLoadWrapper::_keptAsideFiles;
// Two kinds of entry: one with a writer to call, or one with a null writer and the kept copy's
// text.
std::vector<SaveLoadWrapper::HeldWrite> SaveLoadWrapper::_heldWrites;
bool SaveLoadWrapper::_holdingFrameWrites = false;

namespace {

// Joins problems in the order the copies were tried: "a: empty" followed by "b: no dictionary"
// gives "a: empty; b: no dictionary".
void addProblem(std::string& problems, const std::string& problem) {
    if (!problems.empty()) problems += "; ";
    problems += problem;
}

} // namespace

namespace {
const ResetRegistry::AtLoad registerReset("SaveLoadWrapper", &SaveLoadWrapper::resetForTesting);
}

// Nothing is put between folder and name, so the folder has to end with its separator.
std::string SaveLoadWrapper::_filePath(const std::string& name) {
    return engine::Files::shared().writableFolder() + name;
}

// On failure the map is untouched and the reason is added to the notes. Clamped integers are added
// to the count only for a copy that was read.
bool SaveLoadWrapper::_readFile(const std::string& file, engine::ValueMap& map, LoadNotes& notes) {
    PropertyListNotes read;
    if (!readPropertyListFile(engine::Files::shared().readText(file), map, &read)) {
        addProblem(notes.problem, file + ": " + read.problem);
        return false;
    }
    notes.clampedIntegers += read.clampedIntegers;
    if (read.clampedIntegers > 0)
        GNLOG::LOG("SaveLoadWrapper: %s holds %d integers beyond 32 bits; each read as the nearest 32-bit value",
                   file.c_str(), read.clampedIntegers);
    return true;
}

// Starts holding for the current frame. Further calls do nothing until _frameWorkDone has lowered
// the flag.
void SaveLoadWrapper::holdFrameWrites() {
    if (_holdingFrameWrites) return;
    _holdingFrameWrites = true;
    engine::Director::shared().setFrameWorkHook(&SaveLoadWrapper::_frameWorkDone);
}

void SaveLoadWrapper::_frameWorkDone() {
    // Lowered before flushing, so that writes made by the flush go out directly.
    _holdingFrameWrites = false;
    writeHeld();
}

// The first writer held for a name stays and later ones are dropped, so a writer must gather its
// data when it runs, not when it is handed over.
void SaveLoadWrapper::holdWrite(const std::string& name, HeldWriter writer) {
    if (!writer || isWriteHeld(name)) return;
    _heldWrites.push_back({name, writer, std::string()});
}

// Here the newest text wins, unlike holdWrite: three saves of one name in a frame leave one entry
// with the third text.
void SaveLoadWrapper::_holdKeptCopy(const std::string& name, std::string&& text) {
    for (HeldWrite& held : _heldWrites) {
        if (held.name != name || held.writer) continue;
        held.keptText = std::move(text);
        return;
    }
    _heldWrites.push_back({name, nullptr, std::move(text)});
}

void SaveLoadWrapper::_writeKeptCopy(const std::string& name, const std::string& text) {
    // Written again and again (a catch writes the kiosk's): through its spare, not a new file each time.
    if (!engine::Files::shared().rewriteText(_filePath(keptCopyName(name)), text))
        GNLOG::LOG("SaveLoadWrapper: could not write the kept copy of %s; the one before stays", name.c_str());
}

bool SaveLoadWrapper::isWriteHeld(const std::string& name) {
    for (const HeldWrite& held : _heldWrites)
        if (held.name == name) return true;
    return false;
}

void SaveLoadWrapper::writeHeld(const std::string& name) {
    for (auto it = _heldWrites.begin(); it != _heldWrites.end(); ++it) {
        if (it->name != name) continue;
        // Forgotten first: the writer's own write must not be held again.
        const HeldWrite held = std::move(*it);
        _heldWrites.erase(it);
        if (!held.writer) return _writeKeptCopy(held.name, held.keptText);
        // With the flag down, a kept copy saved by the writer goes straight to its file instead of
        // back into the list. The earlier state is restored because a load may flush one name in
        // mid-frame.
        const bool holding = _holdingFrameWrites;
        _holdingFrameWrites = false;
        held.writer();
        _holdingFrameWrites = holding;
        return;
    }
}

void SaveLoadWrapper::writeHeld() {
    // Starts from the front each time, since a writer may change the list. The name is copied
    // because the entry it belongs to is erased during the call.
    while (!_heldWrites.empty())
        writeHeld(std::string(_heldWrites.front().name));
}

// Returns an empty map when no copy can be read. The notes are reset first, then collect the
// problems of the copies tried before the one that was used.
engine::ValueMap SaveLoadWrapper::loadDictionary(const std::string& name, LoadNotes* notes) {
    // Without this, the files below could be older than what the game last saved.
    writeHeld(name);
    LoadNotes local;
    LoadNotes& n = notes ? *notes : local;
    n = LoadNotes();
    auto unreadable = _unreadableAnswers.find(name);
    if (unreadable != _unreadableAnswers.end()) n = unreadable->second;

    auto preloaded = _preloadedDictionaries.find(name);
    // A preloaded entry is returned even when its dictionary is empty; the files are then not
    // looked at.
    if (preloaded != _preloadedDictionaries.end()) {
        n.source = LoadNotes::Source::Preloaded;
        return preloaded->second;
    }
    auto additional = _additionalPreloadedDictionaries.find(name);
    if (additional != _additionalPreloadedDictionaries.end()) {
        n.source = LoadNotes::Source::AdditionalPreloaded;
        return additional->second;
    }

    engine::Files& files = engine::Files::shared();
    engine::ValueMap map;
    // A second copy of the name: false, the map left empty, when it is absent or does not read.
    const auto readCopy = [&](LoadNotes::Source source, const char* which) {
        const std::string copy = _sourcePath(name, source);
        if (!files.exists(copy)) return false;
        if (_readFile(copy, map, n)) {
            n.source = source;
            GNLOG::LOG("SaveLoadWrapper: %s read from its %s copy", name.c_str(), which);
            return true;
        }
        map.clear();
        return false;
    };
    // Newer than the file copy, which only every 10th write refreshes.
    if (readCopy(LoadNotes::Source::KeptFile, "kept")) return map;
    const std::string path = _filePath(name);
    if (files.exists(path)) {
        if (_readFile(path, map, n)) {
            n.source = LoadNotes::Source::File;
            return map;
        }
        // Moved, not copied: the next write then cannot take the damaged file for the previous good one.
        const std::string aside = _filePath(damagedCopyName(name));
        if (files.rename(path, aside)) {
            n.keptAs = aside;
            GNLOG::LOG("SaveLoadWrapper: the file copy of %s could not be read (%s); kept as %s", name.c_str(),
                       n.problem.c_str(), aside.c_str());
        } else {
            GNLOG::LOG("SaveLoadWrapper: the file copy of %s could not be read (%s) nor kept aside", name.c_str(),
                       n.problem.c_str());
        }
        map.clear();
    }
    // The result needs no check: a missing or unreadable previous copy leaves the map empty.
    readCopy(LoadNotes::Source::PreviousFile, "previous");
    return map;
}

// Null means the source is a file, and callers then go on with _sourcePath.
std::unordered_map<std::string, engine::ValueMap>* SaveLoadWrapper::_preloadedMapsOf(LoadNotes::Source source) {
    if (source == LoadNotes::Source::Preloaded) return &_preloadedDictionaries;
    if (source == LoadNotes::Source::AdditionalPreloaded) return &_additionalPreloadedDictionaries;
    return nullptr;
}

// Gives an empty path for sources that are not files, which setAside takes as nothing to move.
std::string SaveLoadWrapper::_sourcePath(const std::string& name, LoadNotes::Source source) {
    switch (source) {
    case LoadNotes::Source::KeptFile:
        return _filePath(keptCopyName(name));
    case LoadNotes::Source::File:
        return _filePath(name);
    case LoadNotes::Source::PreviousFile:
        return _filePath(previousCopyName(name));
    default:
        return std::string();
    }
}

// Lets a caller that rejected one copy go on to the next. It neither moves files nor reports why a
// copy was skipped.
engine::ValueMap SaveLoadWrapper::loadEarlierCopy(const std::string& name, LoadNotes::Source after,
                                                  LoadNotes::Source* found) {
    writeHeld(name);
    using Source = LoadNotes::Source;
    for (Source source : {Source::Preloaded, Source::AdditionalPreloaded, Source::KeptFile, Source::File,
                          Source::PreviousFile}) {
        // Relies on the sources being declared in search order: after KeptFile, only File and
        // PreviousFile are tried.
        if (source <= after) continue;
        engine::ValueMap map;
        if (auto* maps = _preloadedMapsOf(source)) {
            auto it = maps->find(name);
            if (it != maps->end()) map = it->second;
        } else {
            const std::string path = _sourcePath(name, source);
            PropertyListNotes read;
            if (engine::Files::shared().exists(path))
                readPropertyListFile(engine::Files::shared().readText(path), map, &read);
        }
        // An empty dictionary counts as no copy here, as does a file that could not be read.
        if (map.empty()) continue;
        if (found) *found = source;
        return map;
    }
    if (found) *found = Source::None;
    return engine::ValueMap();
}

// Takes the rejected copy out of use and returns where it was kept. An empty result means nothing
// was kept, though the copy may still have been dropped.
std::string SaveLoadWrapper::setAside(const std::string& name, LoadNotes::Source source) {
    writeHeld(name);
    const std::string aside = _filePath(damagedCopyName(name));
    engine::Files& files = engine::Files::shared();
    if (auto* maps = _preloadedMapsOf(source)) {
        auto it = maps->find(name);
        if (it == maps->end()) return std::string();
        const bool kept = files.writeText(aside, propertyListText(it->second));
        // Erased even if the text could not be written, so the next load passes on to another
        // source.
        maps->erase(it);
        return kept ? aside : std::string();
    }
    // Moved, not copied: a later write cannot take it for the previous good copy.
    const std::string path = _sourcePath(name, source);
    if (path.empty() || !files.exists(path)) return std::string();
    if (files.rename(path, aside)) return aside;
    // Never read again as good, even when it cannot be kept.
    files.remove(path);
    return std::string();
}

void SaveLoadWrapper::_logFileCopyKept(const std::string& name) {
    GNLOG::LOG("SaveLoadWrapper: could not write the file copy of %s; the previous copy stays", name.c_str());
}

void SaveLoadWrapper::writeDictionary(engine::ValueMap map, const std::string& name, bool fileOnly, bool keepLastText) {
    // The erase below both tests and spends the mark left by keepAside, so only the next file-only
    // write spares the previous copy; later ones replace it again.
    if (fileOnly) {
        // The file is the only store of the name: the one it replaces stays as the second copy.
        // A file kept aside as found wanting is no good previous copy: the one before it stays.
        engine::Files& files = engine::Files::shared();
        const std::string text = propertyListText(map);
        // Atomic either way: a failed write leaves the copy before in place.
        if (_keptAsideFiles.erase(name) != 0 ? !files.writeText(_filePath(name), text)
                                             : !files.replaceText(_filePath(name), text, _filePath(previousCopyName(name))))
            _logFileCopyKept(name);
        return;
    }
    std::string text = propertyListText(map);
    JNI::saveDictionary(name, text.c_str());

    bool fileCopy = false;
    // The first write sets 1 and the ninth reaches 9; the tenth finds 9, asks for the file copy
    // and sets 0. The next copies fall on writes 20 and 30.
    auto counter = _backupCounterMap.find(name);
    if (counter == _backupCounterMap.end()) {
        _backupCounterMap[name] = 1;
    } else if (counter->second < 9) {
        ++counter->second;
    } else {
        fileCopy = true;
        counter->second = 0;
    }
    // Every 10th write, through its spare as the kept copy: the same text, written again and again.
    if (fileCopy && !engine::Files::shared().rewriteText(_filePath(name), text)) _logFileCopyKept(name);
    if (!keepLastText) return;
    // Held in a hunt frame like the general group: a frame's catches write the last text once.
    if (_holdingFrameWrites) _holdKeptCopy(name, std::move(text));
    else _writeKeptCopy(name, text);
}

// Removes the name from the Java side, from the preloaded maps and from its files. A copy kept
// aside as damaged is not among them and stays.
void SaveLoadWrapper::clearData(const std::string& name) {
    // A write still held would otherwise bring the files back at the end of the frame.
    writeHeld(name);
    JNI::deleteDictionary(name);
    _preloadedDictionaries.erase(name);
    _additionalPreloadedDictionaries.erase(name);
    _unreadableAnswers.erase(name);
    _keptAsideFiles.erase(name);
    engine::Files& files = engine::Files::shared();
    const std::string file = _filePath(name), kept = _filePath(keptCopyName(name));
    for (const std::string& path : {file, engine::Files::spareOf(file), _filePath(previousCopyName(name)), kept,
                                    engine::Files::spareOf(kept)})
        if (files.exists(path)) files.remove(path);
}

// Keeps a second copy for inspection while the original stays in use, unlike setAside. A preloaded
// entry is preferred over the main file, and an empty result means nothing was kept.
std::string SaveLoadWrapper::keepAside(const std::string& name) {
    writeHeld(name);
    const std::string aside = _filePath(damagedCopyName(name));
    engine::Files& files = engine::Files::shared();
    bool kept = false;
    auto preloaded = _preloadedDictionaries.find(name);
    if (preloaded != _preloadedDictionaries.end()) {
        kept = files.writeText(aside, propertyListText(preloaded->second));
    } else if (files.exists(_filePath(name))) {
        kept = files.link(_filePath(name), aside);
        if (kept) _keptAsideFiles.insert(name);
    }
    return kept ? aside : std::string();
}

void SaveLoadWrapper::_keepAnswer(std::unordered_map<std::string, engine::ValueMap>& into, const std::string& name,
                                  bool success, const std::string& text) {
    // A failed answer changes nothing: an entry or note from an earlier answer remains.
    if (!success) return;
    // A "success" without a readable dictionary keeps nothing either, so that an empty map cannot hide the
    // file copy of the player's progress.
    engine::ValueMap map;
    PropertyListNotes read;
    if (!readPreloadedText(text, map, &read)) {
        LoadNotes notes;
        notes.problem = "the Java side's text: " + read.problem;
        // The Java side will be written over at the next save: the text stays readable by a person.
        const std::string aside = _filePath(damagedCopyName(name));
        if (!text.empty() && engine::Files::shared().writeText(aside, text)) notes.keptAs = aside;
        GNLOG::LOG("SaveLoadWrapper: the saved text of %s is unreadable (%s); nothing kept%s%s", name.c_str(),
                   read.problem.c_str(), notes.keptAs.empty() ? "" : ", the text is kept as ", notes.keptAs.c_str());
        _unreadableAnswers[name] = notes;
        return;
    }
    if (read.clampedIntegers > 0)
        GNLOG::LOG("SaveLoadWrapper: the saved text of %s holds %d integers beyond 32 bits; each read as the "
                   "nearest 32-bit value",
                   name.c_str(), read.clampedIntegers);
    // A readable answer of either preload kind clears the earlier complaint.
    _unreadableAnswers.erase(name);
    into[name] = std::move(map);
}

// With two requests open for a name, the first answer leaves it pending and the second removes it.
// An answer that finds no entry, as after a reset, is ignored.
void SaveLoadWrapper::_preloadAnswered(const std::string& name) {
    auto pending = _pendingPreloads.find(name);
    if (pending != _pendingPreloads.end() && --pending->second <= 0) _pendingPreloads.erase(pending);
}

bool SaveLoadWrapper::isPreloadPending(const std::string& name) {
    return _pendingPreloads.count(name) > 0;
}

void SaveLoadWrapper::preloadDictionary(std::string name) {
    // Counted before the call, so that even an answer given during it finds its entry.
    ++_pendingPreloads[name];
    JNI::preloadDictionary(name, [name](bool success, std::string text) {
        // Settled before the event goes out, so listeners no longer see this request as pending.
        // The event is sent for failed answers too.
        _preloadAnswered(name);
        _keepAnswer(_preloadedDictionaries, name, success, text);
        engine::Director::shared().eventDispatcher().dispatch("DICTIONARY_PRELOADED");
    });
}

// Fills the second map, searched after the first, and sends no event when answered.
void SaveLoadWrapper::preloadAdditionalDictionary(std::string name) {
    ++_pendingPreloads[name];
    JNI::preloadDictionary(name, [name](bool success, std::string text) {
        _preloadAnswered(name);
        _keepAnswer(_additionalPreloadedDictionaries, name, success, text);
    });
}

// Clears memory only: held writes are dropped unwritten, and files stay as they are.
void SaveLoadWrapper::resetForTesting() {
    _preloadedDictionaries.clear();
    _additionalPreloadedDictionaries.clear();
    _backupCounterMap.clear();
    _pendingPreloads.clear();
    _unreadableAnswers.clear();
    _keptAsideFiles.clear();
    _heldWrites.clear();
    _holdingFrameWrites = false;
}

} // namespace gn
