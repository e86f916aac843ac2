#pragma once

#include <string>

namespace engine {

// The platform's folders, set before the game runs: the packaged assets and the app's own files. The key-value
// store is read from the files folder here, so that it holds what the last run kept when the game first asks.
void setAppFolders(const std::string& assetRoot, const std::string& writableFolder);

} // namespace engine
