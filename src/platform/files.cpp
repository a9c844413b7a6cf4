/*
 * Resolves names to paths in four directories, and reads, replaces, appends to and flushes files.
 * File contents go through OpenFile, which owns the descriptor and keeps the reason for a failed
 * open, write or close. A replacement resolves links, writes a draft, closes it and renames it
 * over the target, in that order. Flushing to disk is a separate call, which replacing does not
 * make.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

namespace velmora {

namespace {

// The process's umask takes bits away from this: with 022 a new file gets 0644.
constexpr mode_t FILE_MODE = 0666;

/// An open file that closes itself.
class OpenFile {
public:
    OpenFile(const Path& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, FILE_MODE)) {
        if (descriptor < 0) failure = errno;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(); }

    std::optional<std::string> readAll() const {
        std::string bytes;
        std::array<char, 16384> block;
        while (true) {
            const ssize_t count = ::read(descriptor, block.data(), block.size());
            if (count == 0) return bytes;
            if (count > 0) {
                bytes.append(block.data(), count);
            } else if (errno != EINTR) {
                // A read error gives none, not the part read so far.
                return std::nullopt;
            }
        }
    }

    bool writeAndClose(std::string_view bytes) {
        if (descriptor < 0) return false;
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
            if (count > 0) {
                // A write may take only some of the bytes; the loop goes on with the rest.
                bytes.remove_prefix(count);
            } else if (errno != EINTR) {
                failure = errno;
                return false;
            }
        }
        // Some file systems report a failed write only on closing, so the result of that counts
        // too.
        return close();
    }

    /// Why the last call failed; never empty, as a failure without a reason is still one.
    std::error_code error() const { return {failure != 0 ? failure : EIO, std::generic_category()}; }

    bool flush() const { return ::fsync(descriptor) == 0; }

private:
    bool close() {
        const bool closed = descriptor >= 0 && ::close(descriptor) == 0;
        if (!closed && descriptor >= 0) failure = errno;
        // Cleared even when closing failed, so that the destructor does not close the same number
        // again.
        descriptor = -1;
        return closed;
    }

    int descriptor;
    int failure = 0;
};

/// Points `path` at the file that writing it replaces: the end of its links, when it is one. A link that
/// leads nowhere is an error, as whatever belongs there (a drive not mounted yet, say) is not the game's to
/// create.
std::error_code followLinks(Path& path) {
    struct stat facts {};
    if (::lstat(path.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode)) return {};
    std::error_code error;
    path = std::filesystem::canonical(path, error);
    return error;
}

}  // namespace

Directories Directories::under(const Path& data, const Path& resource) {
    return {resource, data / "documents", data / "temporary", data / "caches"};
}

const Path& Directories::operator[](Directory directory) const {
    switch (directory) {
        case Directory::Documents:
            return documents;
        case Directory::Temporary:
            return temporary;
        case Directory::Caches:
            return caches;
        case Directory::Resource:
            break;
    }
    return resource;
}

std::optional<Path> Directories::pathFor(std::string_view name, Directory directory) const {
    const Path relative(name);
    const bool climbs = std::ranges::any_of(relative, [](const Path& step) { return step == ".."; });
    // A zero byte would cut the path short in C calls, and an absolute name would replace the
    // directory in the join below. Steps are compared whole: "a..b" passes, while "a/../b" is
    // refused although it stays inside.
    if (name.empty() || name.find('\0') != name.npos || relative.is_absolute() || climbs) return std::nullopt;
    return (*this)[directory] / relative;
}

bool Directories::create() const {
    return std::ranges::all_of(std::array{documents, temporary, caches}, [](const Path& folder) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        return !error;
    });
}

bool isFile(const Path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> readFile(const Path& path) {
    if (!isFile(path)) return std::nullopt;
    return OpenFile(path, O_RDONLY).readAll();
}

bool replaceFile(const Path& path, std::string_view bytes) {
    return !tryReplaceFile(path, bytes);
}

std::error_code tryReplaceFile(const Path& path, std::string_view bytes) {
    Path target = path;
    if (const std::error_code error = followLinks(target)) return error;
    // In the target's own folder, as rename cannot cross file systems: "save.txt" is drafted as
    // "save.txt.new".
    const Path draft = Path(target) += ".new";
    OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    std::error_code error;
    if (!file.writeAndClose(bytes)) {
        error = file.error();
    } else if (::rename(draft.c_str(), target.c_str()) != 0) {
        // Read before the unlink below, which could set errno anew.
        error = {errno, std::generic_category()};
    } else {
        return {};
    }
    ::unlink(draft.c_str());
    return error;
}

bool appendToFile(const Path& path, std::string_view bytes) {
    // Works in place, without a draft; O_APPEND puts each write at the file's current end.
    return OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).writeAndClose(bytes);
}

bool flushToDisk(const Path& path) {
    Path target = path;
    if (followLinks(target)) return false;
    // Syncing a file need not store its name, so the folder is synced too. After a failed open the
    // descriptor is -1, on which fsync fails.
    return OpenFile(target, O_RDONLY).flush() && OpenFile(target.parent_path(), O_RDONLY).flush();
}

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
    // mkdtemp replaces the X's inside pattern, which then holds the real name.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    folder = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Collects the error in place of a throw, as an exception leaving a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace velmora
