// files.cpp — bounded reads of regular files, private data files that never follow a link.
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace star {
namespace {

std::string KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// `headOnly`: a longer file gives its first `maxBytes` instead of an error.
std::optional<std::string> Read(const std::filesystem::path& file, size_t maxBytes, bool headOnly,
                                std::string& error) {
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one; the
    // type is then checked on what was opened, so nothing can be swapped in between.
    const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        error = std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        error = std::string("cannot be read: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "is " + KindOf(st.st_mode) + ", not a regular file";
        return std::nullopt;
    }
    const auto tooBig = [&](uintmax_t size) {
        error = "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                " a file may have";
        return std::nullopt;
    };
    if (!headOnly && static_cast<uintmax_t>(st.st_size) > maxBytes) return tooBig(st.st_size);
    std::string text;
    text.resize(std::min(static_cast<size_t>(st.st_size), maxBytes));
    size_t have = 0;
    // A file still growing is read up to the limit and no further.
    while (true) {
        if (have == text.size()) {
            if (have >= maxBytes) {
                if (headOnly) break;
                if (have > maxBytes) return tooBig(have);
            }
            text.resize(std::min(maxBytes + (headOnly ? 0 : 1), have + 4096));
            if (have == text.size()) break;
        }
        const ssize_t n = ::read(fd.get(), text.data() + have, text.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::string("cannot be read: ") + std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    text.resize(have);
    return text;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, size_t maxBytes,
                                           std::string& error) {
    return Read(file, maxBytes, false, error);
}

std::optional<std::string> ReadRegularFileHead(const std::filesystem::path& file, size_t bytes,
                                               std::string& error) {
    return Read(file, bytes, true, error);
}

std::optional<std::string> NotARegularFile(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
    return "is " + KindOf(st.st_mode) + ", not a regular file";
}

bool IsLink(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool MakePrivateDir(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    if (dir.has_parent_path() && dir.parent_path() != dir)
        std::filesystem::create_directories(dir.parent_path(), ec);
    const bool created = ::mkdir(dir.c_str(), 0700) == 0;
    if (!created && errno != EEXIST) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        error = "it is a link; the game writes only into a real directory";
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        error = "it is " + KindOf(st.st_mode) + ", not a directory";
        return false;
    }
    // mkdir's mode passes through the umask. One the player named and made is left as it is.
    if (created && (st.st_mode & 07777) != 0700) ::chmod(dir.c_str(), 0700);
    return true;
}

void UniqueFd::reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

UniqueFd OpenPrivateFile(const std::filesystem::path& file, int flags, std::string& error) {
    // O_NONBLOCK: a FIFO planted in its place must not hang the open.
    flags |= O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    bool created = false;
    UniqueFd fd;
    if (flags & O_CREAT) {
        fd = UniqueFd(::open(file.c_str(), flags | O_EXCL, 0600));
        created = static_cast<bool>(fd);
    }
    if (!fd && (!(flags & O_CREAT) || errno == EEXIST))
        fd = UniqueFd(::open(file.c_str(), flags & ~O_CREAT));
    if (!fd) {
        error = errno == ELOOP ? std::string("is a link; the game does not write through links")
                               : std::strerror(errno);
        return {};
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "is " + KindOf(st.st_mode) + ", not a regular file";
        return {};
    }
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    // A new file is the player's alone whatever the umask; an older one loses what others had.
    if (created && (st.st_mode & 07777) != 0600)
        ::fchmod(fd.get(), 0600);
    else if (!created && (st.st_mode & 077) && st.st_uid == ::geteuid())
        ::fchmod(fd.get(), st.st_mode & 0700);
    return fd;
}

}  // namespace star
