#include "engine/io/Files.h"

namespace engine {

Files& Files::shared() {
    static Files files;
    return files;
}
void Files::setAssetRoot(const std::string& folder) { _assetRoot = folder; }
void Files::setSearchPaths(const std::vector<std::string>& paths) { _searchPaths = paths; }
void Files::setWritableFolder(const std::string& folder) { _writableFolder = folder; }
std::string Files::resolve(const std::string&) const { return ""; }
bool Files::exists(const std::string&) const { return false; }
std::string Files::readText(const std::string&) const { return ""; }
std::vector<unsigned char> Files::readBytes(const std::string&) const { return {}; }
bool Files::writeText(const std::string&, const std::string&) const { return false; }
bool Files::writeBytes(const std::string&, const std::vector<unsigned char>&) const { return false; }
bool Files::remove(const std::string&) const { return false; }
std::string Files::writablePath(const std::string& path) const { return _writableFolder + path; }

} // namespace engine
