// The player's settings come back from the key-value store, which anyone may have damaged: whatever kinds and
// texts stand under the settings' keys, loading must not crash, and what the settings then save must load back
// to the same settings.
#include "app/GameSettings.h"
#include "engine/io/KeyValueStore.h"
#include "fuzz/FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const char* const kKeys[] = {"jdsnfjs1", "jdsnfjs2", "jdsnfjs3", "jdsnfjs4", "jdsnfjs5", "jdsnfjs6", "jdsnfjs7"};

void check(bool holds) {
    if (!holds) std::abort();
}

bool same(const GameSettings& a, const GameSettings& b) {
    return a.soundsEnabled == b.soundsEnabled && a.musicEnabled == b.musicEnabled &&
           a.cloudSaveEnabled == b.cloudSaveEnabled && a.notificationsEnabled == b.notificationsEnabled &&
           a.language == b.language && a.lastIgnoredSaveId() == b.lastIgnoredSaveId();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::writableScratchFolder("settingsfuzz");
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.clear();
    FuzzedDataProvider in(data, size);
    while (in.remaining_bytes() > 0) {
        const std::string key = kKeys[in.ConsumeIntegralInRange<size_t>(0, std::size(kKeys) - 1)];
        switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0:
            store.setBool(key, in.ConsumeBool());
            break;
        case 1:
            store.setInt(key, in.ConsumeIntegral<int>());
            break;
        case 2:
            store.setDouble(key, in.ConsumeFloatingPoint<double>());
            break;
        case 3:
            store.setString(key, "LONG" + in.ConsumeRandomLengthString(30));
            break;
        default: {
            std::string text = in.ConsumeRandomLengthString(40);
            for (char& c : text)
                if (c == '\0') c = '0';
            store.setString(key, text);
        }
        }
    }
    check(store.flush());
    store.load();

    GameSettings loaded;
    loaded.loadSettings();
    loaded.saveSettings();
    store.load();
    GameSettings again;
    again.loadSettings();
    check(same(loaded, again));
    return 0;
}
