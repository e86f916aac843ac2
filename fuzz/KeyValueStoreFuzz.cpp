// The key-value store file lives on the device and can be damaged: any bytes must load without a crash, and a
// store that loaded must write and read back the same. Strings set by the game must survive a flush as well.
#include "engine/base/Log.h"
#include "fuzz/FuzzSupport.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const std::string& folder() {
    return fuzz_support::writableScratchFolder("kvfuzz");
}

// The file as the last flush wrote it.
std::string snapshot() {
    return engine::Files::shared().readText(folder() + engine::KeyValueStore::fileName());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (folder(), true);
    (void)quiet;
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string path = folder() + engine::KeyValueStore::fileName();

    // The bytes as the file.
    if (!engine::Files::shared().writeText(path, bytes)) std::abort();
    store.load();
    if (!store.flush()) std::abort();
    std::string first = snapshot();
    store.load();
    if (!store.flush()) std::abort();
    if (snapshot() != first) std::abort();

    // The bytes as a key and a string value set by the game.
    store.clear();
    std::size_t half = size / 2;
    // The game's keys and strings are C strings: no zero bytes.
    std::string key = bytes.substr(0, half), value = bytes.substr(half);
    for (std::string* text : {&key, &value})
        for (char& c : *text)
            if (c == '\0') c = '0';
    store.setString(key, value);
    if (!store.flush()) std::abort();
    store.clear();
    store.load();
    if (!store.has(key) || store.getString(key, "\x01missing") != value) std::abort();
    return 0;
}
