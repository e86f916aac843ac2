/*
 * Sets the folders first and loads the store last, as its path is built from the writable folder.
 */
#include "engine/io/AppFolders.h"

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"

namespace engine {

void setAppFolders(const std::string& assetRoot, const std::string& writableFolder) {
    Files::shared().setAssetRoot(assetRoot);
    Files::shared().setWritableFolder(writableFolder);
    KeyValueStore::shared().load();
}

} // namespace engine
