#include "engine/io/Files.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace engine {
namespace {

bool isAbsolute(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// mkdir -p; true when the folder exists afterwards.
bool makeFolders(const std::string& folder) {
    std::string partial;
    for (std::size_t i = 0; i < folder.size(); ++i) {
        partial += folder[i];
        if ((folder[i] == '/' || i + 1 == folder.size()) && partial != "/") {
            if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    struct stat info;
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

template <typename Container> Container readWhole(const std::string& path) {
    Container out;
    if (path.empty()) return out;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return out;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        out.insert(out.end(), buffer, buffer + n);
    std::fclose(file);
    return out;
}

// Writes the whole buffer, flushes it to the disk and closes the file; 0 or the error. The data and the size are
// flushed, the file's times are not (nothing reads them): on a journalled file system a reused file written over
// with a text of its size then commits no journal.
int writeFlushed(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    int error = 0;
    while (written < size) {
        ssize_t n = ::write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // A reused file may have been longer; cut only then, as a truncation marks the inode for the flush.
    struct stat info;
    const bool longer = ::fstat(fd, &info) != 0 || info.st_size > static_cast<off_t>(size);
    if (!error && longer && ::ftruncate(fd, static_cast<off_t>(size)) != 0) error = errno;
    if (!error && ::fdatasync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    return error;
}

// The end of a write: on an error the file written into is dropped and the failure logged; true on success.
bool writeEnded(int error, const std::string& written, const std::string& path) {
    if (!error) return true;
    ::unlink(written.c_str());
    log("Files: cannot write %s: %s", path.c_str(), std::strerror(error));
    return false;
}

void splitPath(const std::string& path, std::string& folder, std::string& name) {
    const std::size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporary file beside the target, written whole, flushed to the disk, renamed over the target.
bool writeAtomically(const std::string& path, const void* data, std::size_t size) {
    std::string folder, name;
    splitPath(path, folder, name);
    std::string temp = folder + "/." + name + ".XXXXXX";
    std::vector<char> pattern(temp.begin(), temp.end());
    pattern.push_back('\0');
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        log("Files: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    temp = pattern.data();
    int error = writeFlushed(fd, data, size);
    if (!error && ::chmod(temp.c_str(), 0644) != 0) error = errno;
    if (!error && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    return writeEnded(error, temp, path);
}

// Swaps two names in one step; 0 or the error (EINVAL or ENOSYS where the file system cannot).
int exchangeNames(const std::string& a, const std::string& b) {
#if defined(SYS_renameat2)
    constexpr unsigned exchange = 1u << 1;
    return ::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), exchange) == 0 ? 0 : errno;
#else
    (void)a;
    (void)b;
    return ENOSYS;
#endif
}

bool isLoneFile(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
}

// The spare opened for writing over, or -1. One also named elsewhere, or no file, is never written over.
int openSpare(const std::string& spare) {
    struct stat info;
    bool made = true;
    if (::lstat(spare.c_str(), &info) == 0) {
        if (S_ISREG(info.st_mode) && info.st_nlink == 1) made = false;
        else if (::unlink(spare.c_str()) != 0) return -1;
    }
    const int fd = ::open(spare.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0 && made && ::fchmod(fd, 0644) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The text goes over the spare file, flushed, and is swapped in: the replaced file is the next write's spare, so
// no file is made or dropped. The target is whole, old or new, at every step.
bool rewriteAtomically(const std::string& path, const void* data, std::size_t size) {
    const std::string spare = Files::spareOf(path);
    const int fd = openSpare(spare);
    if (fd < 0) return writeAtomically(path, data, size);
    int error = writeFlushed(fd, data, size);
    struct stat info;
    const bool target = !error && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    if (!error && !(target && exchangeNames(spare, path) == 0) && ::rename(spare.c_str(), path.c_str()) != 0)
        error = errno;
    return writeEnded(error, spare, path);
}

// The same through the spare, and the replaced file then swaps names with the old copy, whose file becomes the
// next spare. Nothing is linked or named anew before the flush, which would make the flush write the folder too.
bool replaceAtomically(const std::string& path, const void* data, std::size_t size, const std::string& keepAs) {
    struct stat target;
    // Without a file to replace, the copy stays as it was.
    if (::lstat(path.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return rewriteAtomically(path, data, size);
    const std::string spare = Files::spareOf(path);
    const int fd = openSpare(spare);
    if (fd >= 0) {
        const int error = writeFlushed(fd, data, size);
        if (error) return writeEnded(error, spare, path);
        if (exchangeNames(spare, path) == 0) {
            // The spare holds the replaced text now; a copy also named elsewhere only loses this name.
            const bool kept = isLoneFile(keepAs) && exchangeNames(spare, keepAs) == 0;
            if (!kept && ::rename(spare.c_str(), keepAs.c_str()) != 0)
                log("Files: cannot keep the copy %s replaces as %s", path.c_str(), keepAs.c_str());
            return true;
        }
        ::unlink(spare.c_str());
    }
    // Where names cannot be swapped, the copy is linked and a temporary file renamed over the target.
    ::unlink(keepAs.c_str());
    if (::link(path.c_str(), keepAs.c_str()) != 0)
        log("Files: cannot keep the copy %s replaces as %s", path.c_str(), keepAs.c_str());
    return writeAtomically(path, data, size);
}

// A run killed in the middle of a write leaves its temporary file (".NAME.XXXXXX") beside the target.
void removeStaleTemporaries(const std::string& folder) {
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const std::size_t dot = name.rfind('.');
        const bool temporary = name.size() > 9 && name[0] == '.' && dot > 1 && name.size() - dot == 7;
        if (temporary && isRegularFile(folder + name)) ::unlink((folder + name).c_str());
    }
    ::closedir(dir);
}

} // namespace

Files& Files::shared() {
    static Files files;
    return files;
}

void Files::setAssetRoot(const std::string& folder) {
    _assetRoot = folder;
    _cache.clear();
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths = paths;
    _cache.clear();
}

void Files::setWritableFolder(const std::string& folder) {
    _writableFolder = withSlash(folder);
    if (!_writableFolder.empty() && !makeFolders(_writableFolder))
        log("Files: cannot create the writable folder %s: %s", _writableFolder.c_str(), std::strerror(errno));
    removeStaleTemporaries(_writableFolder);
}

std::string Files::resolve(const std::string& name) const {
    if (name.empty()) return "";
    if (isAbsolute(name)) return isRegularFile(name) ? name : "";
    for (const auto& entry : _cache) {
        // A cached answer still has to exist: files come and go under the writable folders.
        if (entry.first == name && isRegularFile(entry.second)) return entry.second;
    }
    std::string root = withSlash(_assetRoot);
    auto remember = [&](const std::string& path) {
        for (auto& entry : _cache) {
            if (entry.first == name) {
                entry.second = path;
                return path;
            }
        }
        _cache.emplace_back(name, path);
        return path;
    };
    // Without an asset root only absolute search paths count: nothing is looked up in the working folder.
    for (const auto& searchPath : _searchPaths) {
        if (!isAbsolute(searchPath) && root.empty()) continue;
        std::string folder = isAbsolute(searchPath) ? withSlash(searchPath) : root + withSlash(searchPath);
        std::string candidate = folder + name;
        if (isRegularFile(candidate)) return remember(candidate);
    }
    if (!root.empty() && isRegularFile(root + name)) return remember(root + name);
    return "";
}

bool Files::exists(const std::string& name) const {
    return !resolve(name).empty();
}

std::string Files::readText(const std::string& name) const {
    return readWhole<std::string>(resolve(name));
}

std::vector<unsigned char> Files::readBytes(const std::string& name) const {
    return readWhole<std::vector<unsigned char>>(resolve(name));
}

bool Files::writeText(const std::string& path, const std::string& text) const {
    std::string full = writablePath(path);
    if (full.empty()) {
        log("Files: cannot write \"%s\": no writable folder", path.c_str());
        return false;
    }
    return writeAtomically(full, text.data(), text.size());
}

bool Files::replaceText(const std::string& path, const std::string& text, const std::string& keepAs) const {
    std::string full = writablePath(path), kept = writablePath(keepAs);
    if (full.empty() || kept.empty()) {
        log("Files: cannot write \"%s\": no writable folder", path.c_str());
        return false;
    }
    return replaceAtomically(full, text.data(), text.size(), kept);
}

bool Files::rewriteText(const std::string& path, const std::string& text) const {
    const std::string full = writablePath(path);
    // Without a writable folder the plain write fails and says why.
    return full.empty() ? writeText(path, text) : rewriteAtomically(full, text.data(), text.size());
}

std::string Files::spareOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, start) + "." + path.substr(start) + ".spares";
}

bool Files::writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) const {
    std::string full = writablePath(path);
    if (full.empty()) {
        log("Files: cannot write \"%s\": no writable folder", path.c_str());
        return false;
    }
    return writeAtomically(full, bytes.data(), bytes.size());
}

bool Files::remove(const std::string& path) const {
    std::string full = writablePath(path);
    if (full.empty() || ::unlink(full.c_str()) != 0) return false;
    return true;
}

bool Files::rename(const std::string& from, const std::string& to) const {
    std::string source = writablePath(from), target = writablePath(to);
    return !source.empty() && !target.empty() && ::rename(source.c_str(), target.c_str()) == 0;
}

bool Files::link(const std::string& from, const std::string& to) const {
    std::string source = writablePath(from), target = writablePath(to);
    if (source.empty() || target.empty() || !isRegularFile(source)) return false;
    ::unlink(target.c_str());
    return ::link(source.c_str(), target.c_str()) == 0;
}

std::string Files::writablePath(const std::string& path) const {
    if (path.empty()) return "";
    if (isAbsolute(path)) return path;
    if (_writableFolder.empty()) return "";
    return _writableFolder + path;
}

void Files::reset() {
    _assetRoot.clear();
    _searchPaths.clear();
    _writableFolder.clear();
    _cache.clear();
}

} // namespace engine
