#pragma once

#include <string>
#include <vector>

namespace engine {

// File utilities: ordered search paths over an asset root, a writable folder, atomic writes.
class Files {
public:
    static Files& shared();

    // Relative search paths are taken under the asset root (none without one); absolute ones as they are. A new
    // list replaces the old one and clears the lookup cache.
    void setAssetRoot(const std::string& folder);
    const std::string& assetRoot() const { return _assetRoot; }
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& searchPaths() const { return _searchPaths; }

    // Ends with "/". Created when set; the temporary files of writes a killed run left there are removed.
    void setWritableFolder(const std::string& folder);
    const std::string& writableFolder() const { return _writableFolder; }

    // Full path of a name: absolute paths as they are (when they exist); relative names in each search path in
    // order, then under the asset root itself; the first existing file wins. Empty when none exists.
    std::string resolve(const std::string& name) const;
    bool exists(const std::string& name) const;

    // Whole contents; empty when missing (names resolve as above).
    std::string readText(const std::string& name) const;
    std::vector<unsigned char> readBytes(const std::string& name) const;

    // Writes atomically: a temporary file beside the target, flushed, renamed over it. On failure the old file
    // stays, the failure is logged and false returned. Relative paths are taken under the writable folder.
    bool writeText(const std::string& path, const std::string& text) const;
    bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) const;
    // The same write, and the file it replaces, when there is one, stays as `keepAs` instead of whatever had that
    // name (without one, `keepAs` is left alone). It goes through the spare of `rewriteText`, and the dropped copy's
    // file becomes the next spare. False, and logged, when the target could not be written; a copy that could not be
    // kept is logged.
    bool replaceText(const std::string& path, const std::string& text, const std::string& keepAs) const;
    // The same write for a file written again and again, through a spare file beside it (`spareOf`, hidden, removed
    // with the temporaries at the next `setWritableFolder`): the text is written over the spare, flushed, and
    // swapped with the target, whose old file becomes the next write's spare. The spare holds an older or a torn
    // text and is never to be read; whoever deletes the target deletes it too.
    bool rewriteText(const std::string& path, const std::string& text) const;
    static std::string spareOf(const std::string& path);
    // Deletes a file (relative paths under the writable folder); false when there was none to delete.
    bool remove(const std::string& path) const;
    // Gives a file a second name (relative paths under the writable folder) replacing whatever had it: `rename`
    // drops the old name, `link` keeps both (a hard link, so a later atomic write of `from` leaves `to` as it was).
    // False when `from` is missing or the file system refuses (`link` may then have dropped the old `to`).
    bool rename(const std::string& from, const std::string& to) const;
    bool link(const std::string& from, const std::string& to) const;

    // Forgets the asset root, search paths and writable folder (test reset; no file is touched).
    void reset();

private:
    std::string writablePath(const std::string& path) const;

    std::string _assetRoot;
    std::vector<std::string> _searchPaths;
    std::string _writableFolder;
    mutable std::vector<std::pair<std::string, std::string>> _cache;
};

} // namespace engine
